#include "monkey.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace Solitaire::Testing {
namespace {

/// Enough for CI to cover every kind of account and most screens in well under a minute.
constexpr int kActions = 600;
const std::vector<std::uint64_t> kSeeds = {1, 2, 3};

int Number(const char* variable, int otherwise) {
    const char* given = std::getenv(variable);
    return given ? std::stoi(given) : otherwise;
}

/// MONKEY_SEED=N, with MONKEY_SEEDS=COUNT, plays seeds N to N + COUNT - 1 in place of CI's.
std::vector<std::uint64_t> Seeds() {
    const int first = Number("MONKEY_SEED", -1);
    if (first < 0) return kSeeds;
    std::vector<std::uint64_t> seeds;
    for (int seed = first; seed < first + Number("MONKEY_SEEDS", 1); ++seed) seeds.push_back(seed);
    return seeds;
}

struct MonkeyTest : ::testing::TestWithParam<std::uint64_t> {};

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, ::testing::ValuesIn(Seeds()),
                         [](const auto& seed) { return "Seed" + std::to_string(seed.param); });

TEST_P(MonkeyTest, BreaksNoRuleOfTheGame) {
    Monkey monkey(GetParam());
    EXPECT_TRUE(monkey.Play(Number("MONKEY_ACTIONS", kActions)));
    RecordProperty("actions", monkey.ActionsRun());
    std::fprintf(stderr, "The monkey ran %d actions\n", monkey.ActionsRun());
}

}  // namespace
}  // namespace Solitaire::Testing
