#include "engine/base/Service.h"

#include <gtest/gtest.h>

namespace {

/// Gives every test a fresh run: no service outlives the test that made it.
class FreshServices : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { engine::shutDownServices(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshServices);
    return RUN_ALL_TESTS();
}
