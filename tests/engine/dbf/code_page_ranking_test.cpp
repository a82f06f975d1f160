// Ranking code pages on a table's own bytes: text of each family comes out on
// top in the code page it was written in, and ASCII text tells nothing.

#include "engine/dbf/code_page_ranking.h"

#include "engine/codepage/codec.h"

#include "support/table_builder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace dorvak::dbf {
namespace {

// Each case pairs a sample of one language with the code page the table stores it in. The Russian
// sample appears in three code pages, so the ranking has to tell them apart from the bytes alone.
struct Case {
    const char* language;
    const char* text; // UTF-8
    int codePage;     // the code page the table holds it in
};

const Case Cases[] = {
    {"Russian, Windows", "Иванов Пётр Сергеевич, улица Ленина, дом 5, Москва; Смирнова Ольга", 1251},
    {"Russian, MS-DOS", "Иванов Пётр Сергеевич, улица Ленина, дом 5, Москва; Смирнова Ольга", 866},
    {"Ukrainian, Windows", "Шевченко Тарас, вулиця Хрещатик, Київ; Їжакевич Ірина, Львівська область", 1251},
    {"Polish, Windows", "Łódź, ulica Żółkiewskiego; Kraków, Gdańsk, Wrocław; pani Małgorzata Wąsik", 1250},
    {"German, Windows", "Müller GmbH, Größenweg 5, München; Jürgen Weiß, Hauptstraße, Köln", 1252},
    {"French, MS-DOS", "Hélène Dupré, HÔTEL DE VILLE, ÎLE-DE-FRANCE; café, théâtre, À BIENTÔT", 850},
    {"Greek, Windows", "Παπαδόπουλος Γιώργος, οδός Ερμού, Αθήνα; Θεσσαλονίκη", 1253},
    {"Russian, UTF-8", "Иванов Пётр Сергеевич, улица Ленина, дом 5, Москва; Смирнова Ольга", 65001},
};

TEST(CodePageRanking, TextComesOutOnTopInTheCodePageItWasWrittenIn)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.language);
        std::string bytes;
        // 65001 stands for UTF-8 here, and the UTF-8 literal already is the stored form. Every
        // other case goes through the codec for its code page, and a failed encode ends the test.
        if (c.codePage == 65001)
            bytes = c.text;
        else
            ASSERT_TRUE(codepage::Codec::forCodePage(c.codePage)->encode(c.text, bytes));
        const std::vector<CodePageLikelihood> ranking = rankCodePages(bytes);
        ASSERT_FALSE(ranking.empty());
        // The message shows the winner and the runner-up with their percentages, so a failure
        // shows how close the two were.
        EXPECT_EQ(ranking[0].codePage, c.codePage) << ranking[0].line << " " << ranking[0].percent << "%, then "
                                                   << ranking[1].line << " " << ranking[1].percent << "%";
        // Being first is not enough: the right code page must also score at least 80 percent.
        EXPECT_GE(ranking[0].percent, 80);
    }
}

TEST(CodePageRanking, AsciiTextTellsNothingAndATablesSampleIsItsCharacterData)
{
    // Plain ASCII text has the same bytes in all of these code pages, so it gives an empty ranking
    // instead of a guess.
    EXPECT_TRUE(rankCodePages("Smith, 12 Main Street").empty());

    test::TempDir dir;
    // A code page 866 table with a Cyrillic NAME and a numeric N. characterSample has to yield the
    // text of the character field, or the Cyrillic text would not decide the ranking.
    const auto file = test::makeTable(dir / "ru.dbf", {test::field("NAME", 'C', 20), test::field("N", 'N', 5)},
                                      {{test::text("Привет, мир"), test::integer(1)},
                                       {test::text("Ёлка и Щука"), test::integer(2)}},
                                      {}, 866);
    const std::vector<CodePageLikelihood> ranking = rankCodePages(characterSample(file));
    ASSERT_FALSE(ranking.empty());
    EXPECT_EQ(ranking[0].codePage, 866);
}

} // namespace
} // namespace dorvak::dbf
