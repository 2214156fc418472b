#include "engine/base/Service.h"
#include "support/Player.h"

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
    Player::onMissing = [](const std::string& name) { ADD_FAILURE() << "The game asked in vain for " << name; };
    return RUN_ALL_TESTS();
}
