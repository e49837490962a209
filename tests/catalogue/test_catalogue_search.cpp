// The catalogue search: words in any order, letter case and accents ignored both ways, the
// template names searched too, no match across two entries, counting and going round.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "catalogue/catalogue_search.h"
#include "catalogue/folded_needle.h"
#include "catalogue/folded_text.h"
#include "startup/load_catalogue.h"

namespace {

using NodeId = CatalogueModel::NodeId;

// cp1252: \xDC is Ü, \xFC ü, \xE9 é, \xC9 É.
const char kTree[] = "Finanzen\r\n"
                     " Haushaltsbuch\r\n"
                     "  \xDC"
                     "bersicht der Ausgaben [Uebers.xls]\r\n"
                     "  Abonnements-Kosten [Abo.xls]\r\n"
                     " Kredite\r\n"
                     "  Tilgungsplan [Kredit.xls]\r\n"
                     "Verein\r\n"
                     " Mitglieder\xFC"
                     "bersicht [Mitglied.ods]\r\n"
                     " Kassenbuch f\xFCr den Verein [KASSE.csv]\r\n"
                     " Caf\xE9 und Kuchen\r\n";

// gtest builds a fresh Catalogue for each TEST_F, so every test starts with kTree newly loaded.
// The helpers turn ids into texts and back, so that expectations can name entries by text.
struct Catalogue : testing::Test {
    Catalogue() { loadCatalogueText(kTree, model); }
    std::string textOf(NodeId id) const { return std::string(model.textOf(id)); }
    // Walks the ids from 1 up to and including entryCount() and takes the first whose whole text
    // matches, bracketed template name included. Root stands for not found.
    NodeId entry(std::string_view text) const {
        for (NodeId id = 1; id <= static_cast<NodeId>(model.entryCount()); ++id)
            if (model.textOf(id) == text) return id;
        return CatalogueModel::Root;
    }
    CatalogueModel model;
};

TEST_F(Catalogue, FindsTheFirstEntryHoldingEveryWordAndCountsThemAll) {
    const struct {
        const char* query;
        const char* first; // "" for no match
        std::size_t total;
    } cases[] = {
        {"ubers",
         "\xDC"
         "bersicht der Ausgaben [Uebers.xls]",
         2},
        {"\xDC"
         "BERS",
         "\xDC"
         "bersicht der Ausgaben [Uebers.xls]",
         2}, // an umlaut typed finds the umlaut and the plain letter
        {"\xFC"
         "bersicht",
         "\xDC"
         "bersicht der Ausgaben [Uebers.xls]",
         2},
        {"fur", "Kassenbuch f\xFCr den Verein [KASSE.csv]", 1},
        {"cafe", "Caf\xE9 und Kuchen", 1},
        {"CAF\xC9", "Caf\xE9 und Kuchen", 1},
        {"kosten abo", "Abonnements-Kosten [Abo.xls]", 1},
        {"  ABO\tkosten ", "Abonnements-Kosten [Abo.xls]", 1},
        {"uebers.xls",
         "\xDC"
         "bersicht der Ausgaben [Uebers.xls]",
         1}, // the template's name in brackets
        {"kasse", "Kassenbuch f\xFCr den Verein [KASSE.csv]", 1},
        {"verein", "Verein", 2},
        {"abo xyz", "", 0},
        {"s.xls]abo", "", 0}, // across the end of one entry and the start of the next
    };
    CatalogueSearch search(model);
    for (const auto& c : cases) {
        search.setQuery(c.query);
        ASSERT_TRUE(search.active()) << c.query;
        const NodeId first = search.first();
        // With one std::string operand the conditional yields a std::string, so the comparison
        // with the const char* goes by content and not by pointer.
        EXPECT_EQ(first == CatalogueModel::Root ? "" : textOf(first), c.first) << c.query;
        // An hour is far more than this small tree needs, so count() must report true before
        // total() is read as the complete number.
        EXPECT_TRUE(search.count(std::chrono::hours(1))) << c.query;
        EXPECT_EQ(search.total(), c.total) << c.query;
        if (first != CatalogueModel::Root) {
            EXPECT_TRUE(search.matches(first)) << c.query;
            EXPECT_EQ(search.ordinalOf(first), 1u) << c.query;
        }
    }
}

TEST_F(Catalogue, AQueryWithoutWordsFindsNothing) {
    CatalogueSearch search(model);
    for (const char* query : {"", "  ", "\t"}) {
        search.setQuery(query);
        EXPECT_FALSE(search.active());
        EXPECT_EQ(search.first(), CatalogueModel::Root);
        EXPECT_EQ(search.next(CatalogueModel::Root), CatalogueModel::Root);
    }
}

TEST_F(Catalogue, TypingOnNarrowsAndDeletingWidensAgain) {
    // One search object serves every step, so anything it keeps from the previous query is put to
    // the test: after kredit.xzy has left nothing, the bare k must find Abonnements-Kosten again.
    CatalogueSearch search(model);
    const struct {
        const char* query;
        const char* first;
    } steps[] = {{"k", "Abonnements-Kosten [Abo.xls]"},
                 {"kr", "Kredite"},
                 {"kre", "Kredite"},
                 {"kred", "Kredite"},
                 {"kredit.", "Tilgungsplan [Kredit.xls]"},
                 {"kredit.x", "Tilgungsplan [Kredit.xls]"},
                 {"kredit.xz", ""},
                 {"kredit.xzy", ""},
                 {"k", "Abonnements-Kosten [Abo.xls]"},
                 {"k ver", "Kassenbuch f\xFCr den Verein [KASSE.csv]"}};
    for (const auto& step : steps) {
        search.setQuery(step.query);
        const NodeId first = search.first();
        EXPECT_EQ(first == CatalogueModel::Root ? "" : textOf(first), step.first) << step.query;
    }
}

TEST_F(Catalogue, NextAndPreviousGoRoundAtTheEnds) {
    CatalogueSearch search(model);
    // Nine of the ten entries hold an e, from Finanzen to the Café line, so these two are the ends
    // where the search goes round.
    search.setQuery("e");
    const NodeId first = search.first();
    ASSERT_EQ(textOf(first), "Finanzen");
    EXPECT_EQ(search.previous(first), entry("Caf\xE9 und Kuchen"));
    EXPECT_EQ(search.next(entry("Caf\xE9 und Kuchen")), first);
    // "Haushaltsbuch" holds no e: the next after "Finanzen" is "Übersicht ...".
    EXPECT_EQ(textOf(search.next(first)), "\xDC"
                                          "bersicht der Ausgaben [Uebers.xls]");
    // No count() call comes before this, yet the checks below need the full figure, 9: as the
    // ordinal of the last match and as the length of a lap.
    const std::size_t total = search.total();
    EXPECT_EQ(search.ordinalOf(search.previous(first)), total);
    // Round and round: each match once per lap, in file order.
    NodeId at = first;
    for (std::size_t i = 1; i <= total; ++i) {
        EXPECT_EQ(search.ordinalOf(at), i);
        at = search.next(at);
    }
    EXPECT_EQ(at, first);
    search.setQuery("tilgung");
    const NodeId only = search.first();
    EXPECT_EQ(search.next(only), only);
    EXPECT_EQ(search.previous(only), only);
}

// Many long entries, so that the store spans several counting slices and the wide word test
// sees every position of its lanes; the search must agree with folding every entry and
// looking in it word by word.
TEST(CatalogueSearchAtLength, AgreesWithFoldingEveryEntry) {
    // The fixed seed and the plain remainder give the same tree on each run, since the standard
    // lays down the sequence of std::mt19937.
    std::mt19937 random(7);
    // The pieces are joined without separators except for the lone blank, so words also arise
    // across their borders: rubers needs für followed by ubers or Übersicht, and s[abo.xls] needs
    // ubers followed by [Abo.xls].
    const std::string pieces[] = {"\xDC"
                                  "bersicht",
                                  "ubers",
                                  "Abo",
                                  "KOSTEN",
                                  "f\xFCr",
                                  "Vorlage",
                                  "[Abo.xls]",
                                  " ",
                                  "x",
                                  "4711",
                                  "\xC4nderung",
                                  "anderung"};
    std::string tree;
    for (int line = 0; line < 40000; ++line) {
        // Of seven lines one is a heading, two lie one level down and four two levels down, so no
        // line skips a level. The leading L keeps an entry from being empty when length is 0, and
        // a blank piece at its front from being read as indentation.
        tree += line % 7 == 0 ? "L" : line % 7 < 3 ? " L" : "  L";
        const int length = static_cast<int>(random() % 12);
        for (int i = 0; i < length; ++i)
            tree += pieces[random() % std::size(pieces)];
        tree += "\r\n";
    }
    CatalogueModel model;
    loadCatalogueText(tree, model);
    // An entry averages about 30 characters, so 40000 of them come to roughly 1.2 million, above
    // the 1,048,576 asked for here. Fewer lines or shorter pieces could stop the test at this
    // point.
    ASSERT_GT(model.textStore().size(), std::size_t{1} << 20); // more than one slice
    // Folds byte by byte. The cast to unsigned char matters because bytes such as 0xDC are
    // negative where char is signed.
    const auto foldAll = [](std::string_view text) {
        std::string out;
        for (char c : text)
            out += static_cast<char>(folded::fold(static_cast<unsigned char>(c)));
        return out;
    };
    CatalogueSearch search(model);
    // The query vorlage vorlage asks for the same word twice, which a single occurrence satisfies;
    // zz occurs in no piece and gives the empty result.
    for (const char* query : {"ubers abo", "4711 kosten", "\xE4nderung", "x4711x", "rubers",
                              "s[abo.xls]", "vorlage vorlage", "zz"}) {
        std::vector<NodeId> expected;
        for (NodeId id = 1; id <= static_cast<NodeId>(model.entryCount()); ++id) {
            const std::string text = foldAll(model.textOf(id));
            bool all = true;
            for (const std::string& word : folded::words(query))
                all = all && text.find(word) != std::string::npos;
            if (all) expected.push_back(id);
        }
        // Typed key by key, each step counted before the next: typing on then looks only at
        // the matches before it where those were few.
        const std::string typed = query;
        for (std::size_t keys = 1; keys < typed.size(); ++keys) {
            search.setQuery(typed.substr(0, keys));
            search.count(std::chrono::hours(1));
        }
        search.setQuery(query);
        EXPECT_EQ(search.first(), expected.empty() ? CatalogueModel::Root : expected.front())
            << query;
        search.count(std::chrono::hours(1));
        EXPECT_EQ(search.total(), expected.size()) << query;
        // The remainder closes the lap: after the last expected match the first one follows. With
        // more than 50 matches the loop ends before that point.
        for (std::size_t i = 0; i < expected.size() && i < 50; ++i)
            EXPECT_EQ(search.next(expected[i]), expected[(i + 1) % expected.size()]) << query;
    }
}

TEST(FoldedNeedle, FindsEveryOccurrenceAtEveryAlignment) {
    std::mt19937 random(11);
    // Few distinct letters, in both cases and with umlauts, make hits frequent. The - 1 at each
    // use leaves out the literal's terminating zero byte.
    const char alphabet[] = "aAbB\xE4\xC4xX4 ";
    for (int round = 0; round < 300; ++round) {
        std::string text(random() % 200, ' ');
        for (char& c : text)
            c = alphabet[random() % (sizeof alphabet - 1)];
        std::string word(1 + random() % 5, ' ');
        for (char& c : word)
            c = static_cast<char>(folded::fold(
                static_cast<unsigned char>(alphabet[random() % (sizeof alphabet - 1)])));
        // The needle receives a word already folded, whereas the text goes to findIn() raw and has
        // to be folded there; the expectation comes from std::string::find on a folded copy.
        const FoldedNeedle needle(word);
        std::string foldedText;
        for (char c : text)
            foldedText += static_cast<char>(folded::fold(static_cast<unsigned char>(c)));
        // Uneven steps of 1 to 40 vary the starting position, and the range reaches one past the
        // end of the text, where npos is due.
        for (std::size_t from = 0; from <= text.size() + 1; from += 1 + random() % 40)
            EXPECT_EQ(needle.findIn(text, from),
                      from > text.size() ? FoldedNeedle::npos : foldedText.find(word, from))
                << text << " / " << word << " from " << from;
    }
}

} // namespace
