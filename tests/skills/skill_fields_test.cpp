// The skills' table points each column at the field of its row's skill: the record declares
// each kind of field in skill-number order, so a row holding another skill's field, or a
// column holding another kind of field, breaks the order.
#include "skills/skill_fields.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace lf {
namespace {

template <class C, class T>
std::ptrdiff_t offsetIn(const C& owner, T C::*field) {
    return reinterpret_cast<const char*>(&(owner.*field)) - reinterpret_cast<const char*>(&owner);
}

// Offsets of one column, skill by skill (a null field keeps the previous one's place).
template <class C, class T>
void expectInSkillOrder(const char* column, const C& owner, T C::*SkillFields::*field) {
    std::ptrdiff_t last = -1;
    for (const SkillFields& s : kSkillFields) {
        if (!(s.*field)) continue;
        const std::ptrdiff_t at = offsetIn(owner, s.*field);
        EXPECT_GT(at, last) << column << " of " << s.name;
        last = at;
    }
}

TEST(SkillFields, EachColumnHoldsItsSkillsFieldsInSkillOrder) {
    const SkillUseControl skills;
    expectInSkillOrder("level", skills, &SkillFields::level);
    expectInSkillOrder("startTimer", skills, &SkillFields::startTimer);
    expectInSkillOrder("timer", skills, &SkillFields::timer);
    expectInSkillOrder("coolDown", skills, &SkillFields::coolDown);
    // The blocks in the record's order: levels, counting flags, counted times, then each
    // skill's own numbers with its cool-down.
    const auto first = [&](auto SkillFields::*f) { return offsetIn(skills, kSkillFields[0].*f); };
    const auto lastOf = [&](auto SkillFields::*f) { return offsetIn(skills, kSkillFields[6].*f); };
    EXPECT_LT(lastOf(&SkillFields::level), first(&SkillFields::startTimer));
    EXPECT_LT(lastOf(&SkillFields::startTimer), first(&SkillFields::timer));
    EXPECT_LT(lastOf(&SkillFields::timer), first(&SkillFields::coolDown));
    EXPECT_EQ(kSkillFields[5].coolDown, nullptr) << "the puppet has no cool-down";
    EXPECT_EQ(kSkillFields[0].level, &SkillUseControl::swordLevel);
    EXPECT_STREQ(kSkillFields[6].name, "lightning");
}

}  // namespace
}  // namespace lf
