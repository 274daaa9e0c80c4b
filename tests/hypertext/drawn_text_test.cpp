// The text a document draws, as a screen reader is given it: what the renderer writes, without
// the markup.
#include "hypertext/drawn_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DrawnText, IsTheRunsWithEntitiesAsDrawnAndBreaksAsLineEnds) {
    const struct {
        std::string Markup;
        std::string Drawn;
    } rows[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"a<B>b</B>c<I>d</I><U>e</U><S>f</S><SUP>g</SUP><SUB>h</SUB>", "abcdefgh"},
        {"<FONT FACE=Arial SIZE=+2 COLOR=#FF0000>big</FONT> small", "big small"},
        {"Visit <A HREF=\"http://x.example\">x.example</A> now", "Visit x.example now"},
        {"one<BR>two<BR><BR>three", "one\r\ntwo\r\n\r\nthree"},
        {"a<TAB>b", "a\tb"},
        {"&amp;&lt;&gt; &copy;2026 caf&eacute;", "&<> \xA9"
                                                 "2026 caf\xE9"},
        {"&#65;&#321;", "AA"}, // 321 draws its low byte, 65
        {"AT&T", "AT\xFF"},    // an unknown entity draws 0xFF
        {"<IMG SRC=\"a.bmp\">x<P>y<LI>z<BOX>w</BOX><MARGIN>v", "xyzwv"},
        {"x<!--note-->y", "xy"},
        {"<SPCHR>", "\xFF"},
        {"x<", "x"},
        {"<FONT SIZE=2", ""},
        {"  two spaces  ", "  two spaces  "},
    };
    for (const auto& row : rows) {
        const HyperText document(row.Markup);
        EXPECT_EQ(row.Drawn, DrawnText(document)) << row.Markup;
    }
}

} // namespace
