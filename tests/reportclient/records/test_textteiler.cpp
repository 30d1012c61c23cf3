/*
 * Checks TeileText, which splits a text at a one-character separator into a fixed-size TTeilListe.
 * Parts start at slot 1, Anzahl holds their count, and slot 0 and every slot after the last part
 * must be empty. Each case starts from a list filled with "alt" and Anzahl 77, so any slot or
 * count left unset shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Textteiler.h"

using kaltmere::TeileText;
using kaltmere::TTeilListe;

namespace {

// A list full of leftovers, so that every slot must be reset.
std::unique_ptr<TTeilListe> VolleListe() {
    auto l = std::make_unique<TTeilListe>();
    l->Anzahl = 77;
    for (auto& t : l->Teile) t.Setzen("alt");
    return l;
}

// Part i sits in slot i; checking up to TTeilListe::Slots proves that every later slot was
// cleared.
void PruefeTeile(const TTeilListe& l, const std::vector<std::string>& teile) {
    ASSERT_EQ(l.Anzahl, teile.size());
    EXPECT_TRUE(l.Teile[0].Leer());
    for (std::size_t i = 0; i < teile.size(); ++i) EXPECT_EQ(l.Teile[i + 1].Str(), teile[i]) << "part " << i + 1;
    for (std::size_t i = teile.size() + 1; i < TTeilListe::Slots; ++i)
        ASSERT_TRUE(l.Teile[i].Leer()) << "slot " << i;
}

}  // namespace

TEST(TeileText, SplitsAtOneCharacterAndEmptiesTheRest) {
    const struct {
        const char* text;
        const char* trenner;
        std::vector<std::string> teile;
    } faelle[] = {
        {"", "|", {""}},
        {"a|b|", "|", {"a", "b", ""}},
        {"|a", "|", {"", "a"}},
        {"a||b", "|", {"a", "", "b"}},
        {"||", "|", {"", "", ""}},
        {"51-3-13-44", "-", {"51", "3", "13", "44"}},
        {"aXbxc", "x", {"aXb", "c"}},            // byte for byte, case-sensitive
        {"a--b-c", "--", {"a--b-c"}},            // a longer separator never matches
        {"a|b", "", {"a|b"}},
        {"L1~L2~", "~", {"L1", "L2", ""}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        auto l = VolleListe();
        TeileText(f.text, f.trenner, *l);
        PruefeTeile(*l, f.teile);
    }
}

TEST(TeileText, CutsEveryPartTo255Characters) {
    auto l = VolleListe();
    // The 300 a's are cut to 255, while the b part of exactly 255 stays whole, so the cut lies at
    // 255 and not below it.
    TeileText(std::string(300, 'a') + "|" + std::string(255, 'b') + "|c", "|", *l);
    PruefeTeile(*l, {std::string(255, 'a'), std::string(255, 'b'), "c"});

    // "xx" is no one-character separator, so the whole text is one part, cut to 255.
    TeileText(std::string(300, 'x'), "xx", *l);
    PruefeTeile(*l, {std::string(255, 'x')});
}

TEST(TeileText, HoldsAtMost255PartsAndMixesNoPartIntoAnother) {
    std::vector<std::string> teile;
    std::string text;
    for (int i = 1; i <= 255; ++i) {
        teile.push_back(std::to_string(i));
        text += std::to_string(i);
        if (i < 255) text += '~';
    }
    auto l = VolleListe();
    // 255 numbers fill the list exactly. The second call adds "~256~257" and still gives 255
    // parts, with the 255th part still just "255".
    TeileText(text, "~", *l);  // 254 separators: the most a list holds
    PruefeTeile(*l, teile);

    TeileText(text + "~256~257", "~", *l);  // more: the parts after the 255th are dropped
    PruefeTeile(*l, teile);
}
