#ifndef PUPITRE_TESTS_SUPPORT_CAS_H
#define PUPITRE_TESTS_SUPPORT_CAS_H

#include <gtest/gtest.h>

#include <string>

namespace test {

// Names each row of a table of cases after its `name` field, so that a
// failing case reads as a sentence.
struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

}  // namespace test

#endif
