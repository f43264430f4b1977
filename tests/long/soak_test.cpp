// The soak as a test: long headless runs of the autopilot judged by scripts/soak (no crash, no
// sanitizer finding or leak, each run its full length, memory flat once warm). Built with
// AddressSanitizer it plays the whole soak; in a normal build a smaller one (every role on one
// seed for twenty game minutes and a campaign of three runs), where memory is what it judges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/child_process.hpp"

namespace lf {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(Soak, EveryRoleAndACampaignPlayTheirLengthCleanWithMemoryFlat) {
    std::vector<std::string> args{LINGFU_SOURCE_DIR "/scripts/soak", "--exe", LINGFU_EXE};
    if (!kSanitized)
        for (const char* a : {"--seeds", "1", "--runs", "3"}) args.push_back(a);
    // Three hours at most: the whole soak under the sanitizers takes about one on a quiet
    // machine (DEVELOPERS.md, "Soak").
    auto r = test::runChild("/bin/bash", args, {}, 3 * 3600);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("soak: PASS"), std::string::npos) << r.out << r.err;
}

}  // namespace
}  // namespace lf
