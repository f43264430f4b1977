// Every test's sprite banks are forgotten once it ends, as its backends have gone by then: no
// test calls for it by hand and none draws from a bank an earlier one left behind.
#include <gtest/gtest.h>

#include <optional>

#include "art/sprite_bank.hpp"

namespace {

class SpriteBanksPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { scope_.emplace(); }
    void OnTestEnd(const ::testing::TestInfo&) override { scope_.reset(); }
    std::optional<lf::art::SpriteBankScope> scope_;
};

// Registered before main runs; gtest takes ownership of the listener.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SpriteBanksPerTest);
    return true;
}();

}  // namespace
