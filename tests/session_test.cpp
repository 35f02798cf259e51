// A program asking four prompts and a pause, as a process: in each stream
// mode it gives the same output for the same standard input, through a
// pipe, from a file, closed, the null device, a folder, and at a terminal.

#include <gtest/gtest.h>

#include <string>

#include "cas.h"
#include "console.h"
#include "dossier.h"
#include "processus.h"

namespace {

using namespace std::chrono_literals;
using test::Child;
using test::StdinKind;

const std::string kSession = PUPITRE_SESSION_PATH;
const std::string kMessages = "Votre nom : Votre age : Couleur (r, v, b) : Confirmer (o/n) ? Entree pour finir\n";
const std::string kAnswered = kMessages + "[Marie] [42] [v] [oui]\n";
const std::string kNeutral = kMessages + "[] [0] [aucune] [non]\n";

enum class Input { pipe_lf, pipe_crlf, pipe_with_extra_words, file, closed, null_device, folder };

struct SessionCase {
    const char* name;
    Input input;
    std::string out;
};

// A row of a table run in each stream mode the session program knows.
template <typename Row>
struct InMode {
    std::string mode;
    Row row;
};

template <typename Row, std::size_t N>
std::vector<InMode<Row>> inEveryMode(const Row (&rows)[N]) {
    std::vector<InMode<Row>> all;
    for (const char* mode : {"normal", "sans-sync", "sans-lien", "les-deux"})
        for (const auto& row : rows) all.push_back({mode, row});
    return all;
}

// "sans-sync" and the row "a_pipe" give "sans_sync_mode_a_pipe".
template <typename Row>
std::string modeAndRowName(const testing::TestParamInfo<InMode<Row>>& info) {
    std::string mode = info.param.mode;
    for (char& c : mode)
        if (c == '-') c = '_';
    return mode + "_mode_" + info.param.row.name;
}

template <typename Row>
void PrintTo(const InMode<Row>& c, std::ostream* out) {
    *out << c.mode << " " << c.row.name;
}

using ModeAndInput = InMode<SessionCase>;

class SessionModes : public testing::TestWithParam<ModeAndInput> {};

TEST_P(SessionModes, GivesTheSameAnswersInEveryStreamMode) {
    const auto& row = GetParam().row;
    test::TempDir dir;
    const std::vector<std::string> args = {GetParam().mode};
    std::unique_ptr<Child> child;
    auto piped = [&](const std::string& text) {
        child = std::make_unique<Child>(kSession, StdinKind::pipe, "", args);
        child->write_stdin(text);
        child->close_stdin();
    };
    switch (row.input) {
        case Input::pipe_lf:
            piped("Marie\n42\nv\no\n\n");
            break;
        case Input::pipe_crlf:
            piped("Marie\r\n42\r\nv\r\no\r\n\r\n");
            break;
        case Input::pipe_with_extra_words:
            piped("Marie\n42 ans\nvert\noui merci\nfin\n");
            break;
        case Input::file:
            child = std::make_unique<Child>(kSession, StdinKind::file, dir.write("in", "Marie\n42\nv\no\n\n"), args);
            break;
        case Input::closed:
            child = std::make_unique<Child>(kSession, StdinKind::closed, "", args);
            break;
        case Input::null_device:
            child = std::make_unique<Child>(kSession, StdinKind::file, "/dev/null", args);
            break;
        case Input::folder:
            child = std::make_unique<Child>(kSession, StdinKind::file, dir.path(""), args);
            break;
    }
    auto exit = child->wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    EXPECT_EQ(child->out(), row.out);
    EXPECT_EQ(child->err(), "");
}

std::vector<ModeAndInput> everyModeAndInput() {
    const SessionCase rows[] = {
        {"a_pipe", Input::pipe_lf, kAnswered},
        {"a_pipe_with_crlf", Input::pipe_crlf, kAnswered},
        {"a_pipe_with_words_after_the_answers", Input::pipe_with_extra_words, kAnswered},
        {"a_file_dropped_whole", Input::file, kNeutral},
        {"a_closed_input", Input::closed, kNeutral},
        {"the_null_device", Input::null_device, kNeutral},
        {"a_folder", Input::folder, kNeutral},
    };
    return inEveryMode(rows);
}

INSTANTIATE_TEST_SUITE_P(Session, SessionModes, testing::ValuesIn(everyModeAndInput()), modeAndRowName<SessionCase>);

// At a terminal each message is on screen before the program waits, and
// each answer is typed only once its message shows, as a person does.
class SessionTerminal : public testing::TestWithParam<std::string> {};

TEST_P(SessionTerminal, ShowsEachMessageOnceAndThePauseWaitsForItsOwnEnter) {
    test::PtyChild child(kSession, {GetParam()});
    ASSERT_TRUE(child.answer({{"Votre nom : ", "Marie\r"},
                              {"Votre age : ", "42 ans\r"},
                              {"Couleur (r, v, b) : ", "vert\r"},
                              {"Confirmer (o/n) ? ", "oui\r"}}))
        << child.screen();
    ASSERT_TRUE(child.expect("Entree pour finir\n")) << child.screen();
    EXPECT_TRUE(child.still_running_after(300ms)) << "the pause must wait for its own line";
    child.type("\r");
    ASSERT_TRUE(child.expect("[Marie] [42] [v] [oui]\n")) << child.screen();
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    for (const char* message :
         {"Votre nom : ", "Votre age : ", "Couleur (r, v, b) : ", "Confirmer (o/n) ? ", "Entree pour finir"})
        EXPECT_EQ(test::count(child.screen(), message), 1u) << message << "\n" << child.screen();
}

std::string modeName(const testing::TestParamInfo<std::string>& row) {
    return row.param == "normal" ? "normal_mode" : "les_deux_mode";
}

INSTANTIATE_TEST_SUITE_P(Session, SessionTerminal, testing::Values("normal", "les-deux"), modeName);

// Ctrl-D at a terminal ends one answer, not the session: the next prompt
// asks and waits again, in every stream mode. "\x04" is Ctrl-D; typed after
// text it hands that text over without a newline, typed on an empty line it
// is the end of input for that read.
struct CtrlDCase {
    const char* name;
    std::vector<test::PtyChild::Step> steps;
    std::string answers;
};

using ModeAndCtrlD = InMode<CtrlDCase>;

class SessionCtrlD : public testing::TestWithParam<ModeAndCtrlD> {};

TEST_P(SessionCtrlD, EndsTheAnswerAndTheNextPromptWaitsAgain) {
    test::PtyChild child(kSession, {GetParam().mode});
    for (const auto& step : GetParam().row.steps) {
        ASSERT_TRUE(child.expect(step.message)) << child.screen();
        // Each Ctrl-D is typed alone, once the program waits for it.
        std::size_t from = 0;
        for (std::size_t at; (at = step.keys.find('\x04', from)) != std::string::npos; from = at + 1) {
            child.type(step.keys.substr(from, at + 1 - from));
            EXPECT_TRUE(child.still_running_after(150ms));
        }
        child.type(step.keys.substr(from));
    }
    ASSERT_TRUE(child.expect("Entree pour finir\n")) << child.screen();
    EXPECT_TRUE(child.still_running_after(300ms)) << "the pause must wait for its own line";
    child.type("\r");
    ASSERT_TRUE(child.expect(GetParam().row.answers)) << child.screen();
    auto exit = child.wait(10s);
    EXPECT_TRUE(test::exited_with(exit));
    for (const char* message : {"Votre nom : ", "Votre age : ", "Couleur (r, v, b) : ", "Confirmer (o/n) ? "})
        EXPECT_EQ(test::count(child.screen(), message), 1u) << message << "\n" << child.screen();
}

std::vector<ModeAndCtrlD> everyModeAndCtrlD() {
    const CtrlDCase rows[] = {
        {"ctrl_d_twice_after_a_name_hands_it_over",
         {{"Votre nom : ", "Mar\x04\x04"},
          {"Votre age : ", "42\r"},
          {"Couleur (r, v, b) : ", "v\r"},
          {"Confirmer (o/n) ? ", "o\r"}},
         "[Mar] [42] [v] [oui]\n"},
        {"ctrl_d_on_an_empty_line_gives_the_neutral_answer",
         {{"Votre nom : ", "Marie\r"},
          {"Votre age : ", "\x04"},
          {"Couleur (r, v, b) : ", "v\r"},
          {"Confirmer (o/n) ? ", "\x04"}},
         "[Marie] [0] [v] [non]\n"},
    };
    return inEveryMode(rows);
}

INSTANTIATE_TEST_SUITE_P(Session, SessionCtrlD, testing::ValuesIn(everyModeAndCtrlD()), modeAndRowName<CtrlDCase>);

}  // namespace
