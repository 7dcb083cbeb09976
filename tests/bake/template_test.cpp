/*
 * Expands templates, loops, tables and slots in small pieces of art XML and compares the XML that
 * comes out, or the message of the fault. Each case is wrapped in a root element as one source
 * file, so its line numbers start at the root's line.
 */
#include <gmock/gmock.h>

#include "bake/art/expander.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

std::string expanded(const std::string& content) {
    const Source source("art/a.xml", "<art>" + content + "</art>");
    std::string xml;
    // The root itself is left out, so the expected texts show just its content.
    for (const Element& element : expand({&source}).children) element.appendXml(xml);
    return xml;
}

TEST(Template, Expands) {
    // A template may be used before it is defined, and its attributes are defaults: with r given
    // as 2, the default d becomes 4. Table rows count from 0, blank lines are skipped and quotes
    // allow spaces or an empty cell. In a list of template names, "-" calls nothing. Braces within
    // a style are left alone.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<dot r="2"/><dot/><template name="dot" r="1" d="{r * 2}">{r}:{d};</template>)", "2:4;1:2;"},
        {R"(<template name="in">{a}</template><let a="1" b="{a + 1}"><in/>{b}</let>)", "12"},
        {R"(<for var="i" from="1" to="3"><if test="{i != 2}">{i}</if></for><for var="w" in="a 07">{w}</for>)", "13a07"},
        {"<table name='t'>\n a b\n 1 \"x y\"\n\n 2 \"\"\n</table><for each='t'>{row}{a}{b};</for>", "01x y;12;"},
        {R"(<template name="a">A</template><for var="t" in="a - a"><call template="{t}"/></for>)", "AA"},
        {R"x(<template name="a">A</template><a transform="scale(2)"/>)x", R"x(<g transform="scale(2)">A</g>)x"},
        {R"(<style>.a { fill: red }</style>)", "<style>.a { fill: red }</style>"},
    };
    for (const auto& [content, xml] : cases) EXPECT_EQ(expanded(content), xml) << content;
}

TEST(Template, FillsSlotsWithTheCallersVariablesFirst) {
    const std::string body = R"(<template name="body" c="own" d="D"><slot name="hat">bare</slot>|<slot/></template>)";
    // In the content the caller's c wins over both the template's own value and the "x" passed to
    // it. The caller has no d, so the template's applies.
    EXPECT_EQ(expanded(body + R"(<let c="C"><body c="x">{c}{d}<fill slot="hat">cap</fill></body></let>)"), "cap|CD");
    // A fill behind a false condition counts as none, and the slot shows its fallback.
    EXPECT_EQ(expanded(body + R"(<body><if test="0"><fill slot="hat">cap</fill></if></body>)"), "bare|");
    // The slot inside the fill belongs to the outer template, so it takes the content given to
    // "elf".
    EXPECT_EQ(expanded(body + R"(<template name="elf"><body><fill slot="hat"><slot/></fill></body></template>)"
                              R"(<elf>hood</elf>)"),
              "hood|");
}

TEST(Template, FaultsNameTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<picture name='P'>\n<path d='{q}'/></picture>", "art/a.xml:3: <path>: {q}: there is no variable 'q'"},
        {"<picture name='P'><gme/></picture>", "in picture P of art/a.xml"},
        {"<template name='a'><a/></template><a/>", "calls itself"},
        {"<table name='t'>a b\n1</table>", "<table t>: 1 cells for 2 columns"},
        {"\n<g>", "art/a.xml:2"},
    };
    for (const auto& [content, message] : cases) {
        const std::string text = content;
        // The source is also parsed inside the lambda, so the matcher sees faults of broken XML
        // such as the unclosed element.
        EXPECT_THAT([&] { expanded(text); }, testing::ThrowsMessage<Fault>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace kestrune::bake
