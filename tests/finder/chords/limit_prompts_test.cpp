/*
 * Checks the limits a user sets from menu items in two steps. ClickLimitItem toggles the item's
 * flag in the settings and returns a prompt only when there is something to ask, and
 * ApplyLimitAnswer then writes the typed answer into the matching limit field. The two share
 * nothing but the SearchSettings they are given.
 */
#include "finder/chords/limit_prompts.h"

#include <gtest/gtest.h>

namespace velmo::testing {
namespace {

TEST(LimitPrompts, CheckingAsksUncheckingDoesNot) {
    SearchSettings settings;
    // ControllaDita starts switched on, so the first click clears it silently and only the second
    // one asks.
    EXPECT_FALSE(ClickLimitItem(settings, LimitItem::ControllaDita)) << "on at load";
    EXPECT_FALSE(settings.ControllaDita);
    std::optional<InputPrompt> asked = ClickLimitItem(settings, LimitItem::ControllaDita);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(settings.ControllaDita);
    EXPECT_EQ(asked->prompt, "Inserisci il numero massimo di dita da usare per ciascun accordo");
    EXPECT_EQ(asked->title, "Inserisci");
    EXPECT_EQ(asked->defaultAnswer, "4");

    asked = ClickLimitItem(settings, LimitItem::FiltraCorde);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->prompt, "definisci il filtro (1 suona, 0 muta)");
    EXPECT_EQ(asked->title, "");
    EXPECT_EQ(asked->defaultAnswer, "111111111111111");
    EXPECT_EQ(ClickLimitItem(settings, LimitItem::TastiEstrazione)->prompt, "numero tasti");
    // A second click in a row asks again, so this item does not alternate between asking and
    // silence as ControllaDita does.
    EXPECT_EQ(ClickLimitItem(settings, LimitItem::TastiEstrazione)->prompt, "numero tasti");
}

TEST(LimitPrompts, Answers) {
    struct Case {
        LimitItem item;
        std::optional<std::string> answer;
        // A pointer to member lets one table check a different settings field in each row.
        int SearchSettings::*limit;
        int expected;
    };
    // Only a leading number counts, so " 3 corde" gives 3. Without one the result depends on the
    // item: "tre" leaves 4 fingers but 0 pressed strings. A cancelled prompt is nullopt, not an
    // empty answer.
    const Case cases[] = {
        {LimitItem::ControllaDita, "5", &SearchSettings::MaxFingers, 5},
        {LimitItem::ControllaDita, "", &SearchSettings::MaxFingers, 4},
        {LimitItem::ControllaDita, "tre", &SearchSettings::MaxFingers, 4},
        {LimitItem::NumMinCorde, " 3 corde", &SearchSettings::MinPressedStrings, 3},
        {LimitItem::NumMinCorde, "tre", &SearchSettings::MinPressedStrings, 0},
        {LimitItem::NumMaxCordeDaPremere, std::nullopt, &SearchSettings::MaxPressedStrings, 6},
        {LimitItem::NumMacCorPremCons, "2", &SearchSettings::MinConsecutiveStrings, 2},
        {LimitItem::TastiEstrazione, "7", &SearchSettings::ExtraSpan, 7},
    };
    for (const Case& c : cases) {
        SearchSettings settings;
        ApplyLimitAnswer(settings, c.item, c.answer);
        EXPECT_EQ(settings.*c.limit, c.expected) << c.answer.value_or("(cancelled)");
    }
    SearchSettings settings;
    ApplyLimitAnswer(settings, LimitItem::FiltraCorde, "011111");
    EXPECT_EQ(settings.StringFilter, "011111");
    // Character 0 of the filter rules string 0, which "0" mutes. String 9 lies past the six
    // characters and stays allowed.
    EXPECT_FALSE(settings.stringAllowed(0));
    EXPECT_TRUE(settings.stringAllowed(9));
}

}  // namespace
}  // namespace velmo::testing
