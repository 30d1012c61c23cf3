/*
 * Tests splitting an HTML help text into topics at name anchors: Hilfethemen lists each anchor's
 * id and start offset, HilfethemaIndex finds an id ignoring case, and HilfethemaText returns the
 * view from one topic's anchor up to the next one's, or to the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hilfethemen.h"

using plattform::Hilfethemen;
using plattform::HilfethemaIndex;
using plattform::HilfethemaText;

TEST(Hilfethemen, AnchorsStartTopicsAndTheTextRunsToTheNextOne) {
    const std::string html =
        "<html><head><title>T</title></head><body>\n"
        "<A NAME=\"INHALT\"></a><h1>Inhalt</h1>\n"
        "<a  name = \"SFS1\" class=\"x\">\n</A>eins\n"
        "<a name=\"offen\">kein Ende des Ankers\n"
        "<a href=\"#SFS1\">Link</a> <aname=\"nein\"></a>\n"
        "<a name=\"Letzt\"></a>zwei</BODY></html>";
    const auto themen = Hilfethemen(html);
    std::vector<std::string> ids;
    for (const auto& t : themen) ids.push_back(t.Id);
    // 'offen', the href link and '<aname' give no topics, so their text stays inside SFS1's.
    EXPECT_EQ(ids, (std::vector<std::string>{"INHALT", "SFS1", "Letzt"}));
    EXPECT_EQ(themen[0].Anfang, html.find("<A NAME"));
    EXPECT_EQ(HilfethemaIndex(themen, "sfs1"), 1);
    EXPECT_EQ(HilfethemaIndex(themen, "LETZT"), 2);
    // 'SFS' is only a prefix of SFS1, so it gives -1: an id must match whole.
    EXPECT_EQ(HilfethemaIndex(themen, "SFS"), -1);
    const std::string_view eins = HilfethemaText(html, themen, 1);
    EXPECT_EQ(eins.substr(0, 10), "<a  name =");
    EXPECT_NE(eins.find("kein Ende"), std::string_view::npos);
    EXPECT_EQ(HilfethemaText(html, themen, 2), "<a name=\"Letzt\"></a>zwei");
    EXPECT_EQ(HilfethemaText(html, themen, 3), "");
    // an anchor without its closing quote or tag ends the search
    for (const char* kaputt : {"<a name=\"ohne", "<a name=\"x\" ohne Ende", "<a name=\"x\">ohne", ""})
        EXPECT_TRUE(Hilfethemen(kaputt).empty()) << kaputt;
}
