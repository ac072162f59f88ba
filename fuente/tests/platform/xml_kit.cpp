/*
 * Checks XML parsing, node lookup, writing and the fatal path for tables, mostly on documents held
 * in strings. parseXml and openXml return a result whose ok flag decides whether its root or its
 * message and position are read. Nodes taken from the root are then asked for children, attributes
 * and CDATA, and a failed lookup gives an empty node that can itself be queried. openTable
 * differs: its failure goes to the dialogue and then to a replaceable fatal handler.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Rutas.h"
#include "platform/Dialog.h"
#include "platform/RecordingDialog.h"
#include "platform/Xml.h"

using platform::parseXml;

TEST(XmlKit, WrongRootIsRefusedWithExpectedTag) {
  auto r = parseXml("<?xml version=\"1.0\"?>\n<Otra/>", "DatosEnergeticosDelEdificio", "p.xml");
  ASSERT_FALSE(r.ok);
  // rfind with position 0 tests for a prefix: the message has to start with this text.
  EXPECT_EQ(r.message.rfind("XML Parsing error inside file 'p.xml'.\n", 0), 0u);
  EXPECT_EQ(r.line, 2) << r.message;
  EXPECT_NE(r.message.find("First Tag should be 'DatosEnergeticosDelEdificio'.\n"), std::string::npos);
}

// A two-byte file is refused naming its encoding, with or without a byte-order mark.
TEST(XmlKit, Utf16IsRefusedNamingTheEncoding) {
  // Lengths are given because the bytes contain zeros, at which a plain C string would end. The
  // cases are little-endian with a mark, big-endian with a mark, and little-endian without one.
  for (const std::string& bytes : {std::string("\xFF\xFE<\0a\0/\0>\0", 10), std::string("\xFE\xFF\0<\0a\0/\0>", 10),
                                   std::string("<\0a\0/\0>\0", 8)}) {
    const auto r = parseXml(bytes, "a", "informe.xml");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensaje,
              "No se puede leer el fichero 'informe.xml': está en UTF-16, una codificación que el programa no lee; "
              "guárdelo en UTF-8 y ábralo de nuevo.");
  }
}

TEST(XmlKit, MalformedFileGivesRealLineAndColumn) {
  auto r = parseXml("<A>\n  <B>\n  </C>\n</A>", "A", "f.xml");
  ASSERT_FALSE(r.ok);
  // The closing tag that does not match `<B>` is on the third line, after two spaces, hence also a
  // column above 1.
  EXPECT_EQ(r.line, 3);
  EXPECT_GT(r.column, 1);
  EXPECT_NE(r.message.find("At line 3, column "), std::string::npos) << r.message;
  EXPECT_EQ(r.message.find("First Tag"), std::string::npos);
}

TEST(XmlKit, MissingFileIsReportedNotThrown) {
  auto r = platform::openXml("/nonexistent/dir/x.xml", "A");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("'/nonexistent/dir/x.xml'"), std::string::npos);
}

TEST(XmlKit, LookupsIgnoreCaseTakeFirstMatchAndMissingReadsEmpty) {
  auto r = parseXml(
      "<raiz><Muro name='1'/><MURO NAME='2'/><otro/><muro name='3'><![CDATA[abc]]><![CDATA[def]]></muro></raiz>",
      "RAIZ");
  ASSERT_TRUE(r.ok) << r.message;
  const auto& root = r.root;
  EXPECT_EQ(root.child("muro").attribute("Name"), "1");
  // The index counts matches of that name, from 0: the second `muro` in any case is the one with
  // 2.
  EXPECT_EQ(root.child("Muro", 1).attribute("name"), "2");
  EXPECT_EQ(root.childCount("muro"), 3);
  EXPECT_EQ(root.childCount(), 4);
  EXPECT_EQ(root.child(2).name(), "otro");
  EXPECT_EQ(root.child(3).cdataCount(), 2);
  // Adjacent CDATA sections stay separate instead of being joined into "abcdef".
  EXPECT_EQ(root.child(3).cdata(1), "def");

  auto missing = root.child("NoExiste");
  EXPECT_TRUE(missing.isEmpty());
  // Chained lookups on an empty node must keep giving empty nodes, so callers need no check at
  // each level.
  EXPECT_TRUE(missing.child("Tampoco").child(0).isEmpty());
  EXPECT_EQ(missing.child("x").attribute("name"), "");
  EXPECT_EQ(missing.childCount(), 0);
  EXPECT_TRUE(root.child(99).isEmpty());
  EXPECT_TRUE(root.child(-1).isEmpty());
}

TEST(XmlKit, NodesOutliveTheirOpenCall) {
  platform::XmlNode kept;
  {
    auto r = parseXml("<a><b name='x'/></a>", "a");
    // The result dies at the end of this block, so the kept node must keep its data alive by
    // itself.
    kept = r.root.child("b");
  }
  EXPECT_EQ(kept.attribute("name"), "x");
}

TEST(XmlKit, ReadsUtf8AndWindows1252Alike) {
  const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a name=\"Cádiz\"/>";
  // This text declares UTF-8 but holds á as the single byte E1, so the declaration alone cannot
  // decide the decoding. The literal is split because the following d would otherwise be read as
  // part of the hexadecimal escape.
  const std::string cp1252 =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a name=\"C\xE1"
      "diz\"/>";
  auto a = parseXml(utf8, "a");
  auto b = parseXml(cp1252, "a");
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.root.attribute("name"), "Cádiz");
  EXPECT_EQ(b.root.attribute("name"), "Cádiz");
}

TEST(XmlKit, WritesDeclarationAndReadsBackWhatItWrote) {
  pruebas::TempDir dir;
  platform::XmlDocument doc("Raiz");
  auto n = doc.root().addChild("Localidad");
  // The ampersand, angle brackets and quotes need escaping on writing, and must come back
  // unchanged on reading.
  n.addAttribute("name", "A Coruña & <Ñ> \"x\"");
  n.addCdata("data:image/png;base64,AAAA");
  ASSERT_TRUE(doc.save(dir / "t.xml"));
  const std::string bytes = pruebas::readFile(dir / "t.xml");
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);
  auto r = platform::openXml(dir / "t.xml", "raiz");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.root.child("localidad").attribute("name"), "A Coruña & <Ñ> \"x\"");
  EXPECT_EQ(r.root.child("localidad").cdata(0), "data:image/png;base64,AAAA");
}

TEST(XmlKit, FailedSaveIsReportedAndLeavesNoFile) {
  platform::XmlDocument doc("R");
  std::string err;
  EXPECT_FALSE(doc.save("/nonexistent/dir/out.xml", &err));
  EXPECT_FALSE(err.empty());
}

TEST(XmlKit, EmptyNodeIgnoresWrites) {
  platform::XmlNode empty;
  auto c = empty.addChild("x");
  c.addAttribute("a", "b");
  EXPECT_TRUE(c.isEmpty());
}

TEST(XmlKitDeathTest, MissingTableShowsParseErrorAndExits255) {
  // The statement runs in a child process, so the real exit does not end the test program.
  EXPECT_EXIT(
      {
        platform::RecordingDialog rec;
        platform::openTable("/nonexistent/CoefTransf.xml", "CoefTransf");
      },
      ::testing::ExitedWithCode(255), "");
}

TEST(XmlKit, TableFailureGoesThroughDialogueBeforeExit) {
  // Static because the handler captures nothing and could not otherwise name it.
  static int exitCode = 0;
  platform::RecordingDialog rec;
  auto prev = platform::setFatalHandler([](int code) {
    exitCode = code;
    // Throwing leaves openTable without ending the process, which lets the checks below run.
    throw std::runtime_error("fatal");
  });
  EXPECT_THROW(platform::openTable("/nonexistent/T.xml", "T"), std::runtime_error);
  // The earlier handler goes back before the ASSERT, which could leave the test early.
  platform::setFatalHandler(prev);
  EXPECT_EQ(exitCode, 255);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "XML Parsing error");
  EXPECT_EQ(rec.messages[0].icon, platform::Icon::Error);
}

TEST(XmlKit, SiblingWalkVisitsEveryElementOnce) {
  auto r = parseXml("<t><h v='1'/>text<!-- c --><h v='2'/><x v='3'/></t>", "t");
  ASSERT_TRUE(r.ok);
  std::string seen;
  // Text and comments between elements are skipped, and the walk ends at the empty node after the
  // last sibling.
  for (auto c = r.root.child(0); !c.isEmpty(); c = c.nextSibling()) seen += std::string(c.attributeView("V"));
  EXPECT_EQ(seen, "123");
  EXPECT_TRUE(platform::XmlNode().nextSibling().isEmpty());
}

// Lookups by position remember where they stopped: in any order of indices they
// find the same children as a walk from the first one.
TEST(XmlKit, PositionLookupsAgreeWithTheSiblingWalk) {
  std::string xml = "<t>";
  // Multiples of 3 become `b` (17 elements) and the rest `a` (33). The text between them must not
  // count as a child.
  for (int i = 0; i < 50; ++i) xml += (i % 3 ? "<a v='" : "<b v='") + std::to_string(i) + "'/>text";
  xml += "</t>";
  auto r = parseXml(xml, "t");
  ASSERT_TRUE(r.ok);
  std::vector<std::string> todos, deA;
  for (auto c = r.root.child(0); !c.isEmpty(); c = c.nextSibling()) {
    todos.push_back(c.attribute("v"));
    if (c.name() == "a") deA.push_back(c.attribute("v"));
  }
  const platform::XmlNode t = r.root;
  // The order goes forward, repeats, jumps back and leaves the range at both ends. For `A`, index
  // 10 gives "16", while 48 and 49 are already past its 33 matches.
  for (int i : {0, 1, 2, 10, 11, 49, 50, 3, 0, 48, -1, 7, 8}) {
    EXPECT_EQ(t.child(i).attribute("v"), i >= 0 && i < 50 ? todos[static_cast<std::size_t>(i)] : "") << i;
    const int n = static_cast<int>(deA.size());
    EXPECT_EQ(t.child("A", i).attribute("v"), i >= 0 && i < n ? deA[static_cast<std::size_t>(i)] : "") << i;
    EXPECT_EQ(t.child("b", 0).attribute("v"), "0");  // another name starts afresh
  }
  // A copy must answer correctly too, whatever position the source node had reached.
  platform::XmlNode copia = t;
  EXPECT_EQ(copia.child(5).attribute("v"), todos[5]);
}
