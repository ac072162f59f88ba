#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Rutas.h"
#include "platform/Numbers.h"
#include "platform/Png.h"
#include "platform/Process.h"
#include "platform/RecordingDialog.h"
#include "platform/Text.h"

namespace {
// A comma locale must not change any conversion; skip quietly where none is installed.
class CommaLocale : public ::testing::Test {
 protected:
  // setlocale returns null and changes nothing when a locale is not installed, so the loop stops
  // at the first name that works. active_ stays false if none does.
  void SetUp() override {
    for (const char* name : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
      if (std::setlocale(LC_ALL, name)) {
        active_ = true;
        break;
      }
    }
  }
  // The locale belongs to the process and not to the test, so leaving it set would carry the comma
  // into the tests that follow.
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
  bool active_ = false;
};
}  // namespace

TEST_F(CommaLocale, NumbersIgnoreTheLocale) {
  if (!active_) GTEST_SKIP() << "no comma locale installed";
  // Confirms that the locale really uses a comma; without this the checks below could pass without
  // testing anything.
  EXPECT_EQ(*std::localeconv()->decimal_point, ',');
  EXPECT_EQ(platform::formatFixed(1234.5678, 2), "1234.57");
  EXPECT_EQ(platform::formatFixed(1234.5678, 2, ','), "1234,57");
  // -0.001 rounds to zero at two decimals, and the minus sign must go with it: "0.00" and not
  // "-0.00".
  EXPECT_EQ(platform::formatFixed(-0.001, 2), "0.00");
  EXPECT_DOUBLE_EQ(*platform::parseDouble("3.25"), 3.25);
  EXPECT_DOUBLE_EQ(*platform::parseDouble("3,25"), 3.25);
}

// Spaces around the number and a leading plus are accepted, and a comma counts as a decimal point.
// The whole text must be a number, so "12a" and "1.2.3" give no value instead of the part that
// could be read.
TEST(Numbers, ParsingCases) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"  12.5 ", 12.5},       {"+4", 4.0},           {"-0,5", -0.5},
               {"1e3", 1000.0},         {"", std::nullopt},    {"abc", std::nullopt},
               {"1.2.3", std::nullopt}, {"12a", std::nullopt}, {"+", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::parseDouble(c.text), c.value) << c.text;
  }
  EXPECT_EQ(platform::parseInt(" 42"), 42);
  EXPECT_EQ(platform::parseInt("4.2"), std::nullopt);
  EXPECT_EQ(platform::formatFixed(2.5, 0), "2");  // round half to even, as to_chars does
  EXPECT_EQ(platform::formatShortest(0.1), "0.1");
}

TEST(Numbers, RoundingAndTruncationAreDefinedForEveryDouble) {
  constexpr long long kMax = std::numeric_limits<long long>::max();
  constexpr long long kMin = std::numeric_limits<long long>::min();
  // Halves go away from zero here, so 2.5 gives 3, whereas formatFixed above writes 2.5 as "2".
  EXPECT_EQ(platform::roundSaturated(2.5), 3);
  EXPECT_EQ(platform::roundSaturated(-2.5), -3);
  EXPECT_EQ(platform::roundSaturated(3.4e38), kMax);
  EXPECT_EQ(platform::roundSaturated(-3.4e38), kMin);
  // This is 2^63, one more than the largest long long, so it must saturate. The negative value
  // below is exactly the smallest long long and fits.
  EXPECT_EQ(platform::roundSaturated(9223372036854775808.0), kMax);
  EXPECT_EQ(platform::roundSaturated(-9223372036854775808.0), kMin);
  EXPECT_EQ(platform::roundSaturated(std::numeric_limits<double>::infinity()), kMax);
  EXPECT_EQ(platform::roundSaturated(std::nan("")), 0);
  EXPECT_EQ(platform::truncateToInt(-2.9), -2);
  EXPECT_EQ(platform::truncateToInt(1e30), std::numeric_limits<int>::max());
  // The lowest int is a valid result and not an overflow, so the range check has to include it.
  EXPECT_EQ(platform::truncateToInt(-2147483648.0), std::numeric_limits<int>::min());
  EXPECT_EQ(platform::truncateToInt(std::nan("")), 0);
}

TEST(Text, EncodingsAndCase) {
  EXPECT_TRUE(platform::isValidUtf8("Añó €"));
  // F1 is ñ in Windows-1252, but in UTF-8 it opens a longer sequence and the "o" after it cannot
  // continue one.
  EXPECT_FALSE(platform::isValidUtf8("A\xF1o"));
  EXPECT_FALSE(platform::isValidUtf8("\xC0\x80"));  // overlong
  EXPECT_EQ(platform::toUtf8("A\xF1o \x80"), "Año €");
  // Text that is already valid UTF-8 comes back unchanged, so converting it twice does no harm.
  EXPECT_EQ(platform::toUtf8("Año"), "Año");
  EXPECT_EQ(platform::utf8ToWindows1252("Año €"), "A\xF1o \x80");
  EXPECT_TRUE(platform::equalsIgnoreCase("DatosGenerales", "datosgenerales"));
  EXPECT_FALSE(platform::equalsIgnoreCase("Muro", "Muros"));
}

// A stray Windows-1252 byte is read where it stands; the valid UTF-8 around it stays.
TEST(Text, StrayBytesAndMixedFiles) {
  // Reused for all the calls below, which works because each call starts the counts again: the
  // last one reports 2 recoded bytes and not the sum of the three.
  platform::Decoding d;
  EXPECT_EQ(platform::toUtf8("Sólo Cale, Mu\xF1oz, Sólo Refri", &d), "Sólo Cale, Muñoz, Sólo Refri");
  EXPECT_EQ(d.recoded, 1u);
  // Counts the valid multibyte sequences, here the two "ó". A text is mixed when it has both these
  // and recoded bytes, so the next text, with recoded bytes alone, is not.
  EXPECT_EQ(d.multibyte, 2u);
  EXPECT_TRUE(d.mixed());
  EXPECT_EQ(platform::toUtf8("S\xF3lo Cale \x80", &d), "Sólo Cale €");  // a whole older file
  EXPECT_FALSE(d.mixed());
  EXPECT_EQ(platform::toUtf8("\xE2\x82", &d), "â‚");  // a sequence cut short: each byte alone
  EXPECT_EQ(d.recoded, 2u);
}

TEST(Text, CharactersXmlDoesNotAllow) {
  struct Caso {
    std::string antes, despues;
    std::size_t quitados;
  };
  // Vertical tabs and form feeds turn into line feeds, while other forbidden characters are
  // dropped; both kinds add to the count. The third row gives its length, 5, because the text
  // contains a null byte that would otherwise end it. In the last row U+FFFE and U+FFFF go and
  // U+FFFD stays.
  const Caso casos[] = {{"Línea 1\vLínea 2", "Línea 1\nLínea 2", 1},
                        {"a\fb", "a\nb", 1},
                        {std::string("a\0b\x01\x1F", 5), "ab", 3},
                        {"tab\tlf\ncr\r", "tab\tlf\ncr\r", 0},
                        {"x\xEF\xBF\xBEy\xEF\xBF\xBFz\xEF\xBF\xBD", "xyz\xEF\xBF\xBD", 2}};
  for (const Caso& c : casos) {
    // The function changes its argument in place, so it works on a copy and the table row keeps
    // the input for the failure message.
    std::string s = c.antes;
    EXPECT_EQ(platform::replaceNonXmlChars(s), c.quitados) << c.antes;
    EXPECT_EQ(s, c.despues);
  }
}

TEST(Png, RoundTripAndBadInput) {
  platform::RgbImage img;
  img.width = 3;
  img.height = 2;
  // 3 x 2 pixels of three bytes make 18 values, the exact size the encoder expects.
  img.pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  std::vector<std::uint8_t> png;
  ASSERT_EQ(platform::encodePng(img, png), 0u);
  platform::RgbImage back;
  ASSERT_EQ(platform::decodePng(png, back), 0u);
  EXPECT_EQ(back.width, 3u);
  EXPECT_EQ(back.height, 2u);
  EXPECT_EQ(back.pixels, img.pixels);

  std::vector<std::uint8_t> junk = {1, 2, 3, 4};
  const unsigned err = platform::decodePng(junk, back);
  EXPECT_NE(err, 0u);
  EXPECT_FALSE(platform::pngErrorText(err).empty());
  // With 17 bytes for a 3 x 2 image the encoder must report an error instead of reading past the
  // end.
  img.pixels.pop_back();
  EXPECT_NE(platform::encodePng(img, png), 0u);
}

TEST(Png, RgbaKeepsFourChannels) {
  platform::RgbaImage img{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
  std::vector<std::uint8_t> png;
  ASSERT_EQ(platform::encodePng(img, png), 0u);
  // Guards the two reads below. The signature takes 8 bytes, the chunk length and type 4 each, and
  // width and height 4 each, which puts the bit depth at offset 24 and the colour type at 25.
  ASSERT_GT(png.size(), 25u);
  EXPECT_EQ(png[24], 8);  // IHDR bit depth
  EXPECT_EQ(png[25], 6);  // IHDR colour type RGBA
  platform::RgbImage rgb;
  ASSERT_EQ(platform::decodePng(png, rgb), 0u);
  // Decoding to RGB drops the alpha without blending: the blue pixel with alpha 128 still comes
  // out as 0, 0, 255.
  EXPECT_EQ(rgb.pixels, (std::vector<std::uint8_t>{255, 0, 0, 0, 0, 255}));
  img.pixels.pop_back();
  EXPECT_NE(platform::encodePng(img, png), 0u);
}

TEST(Process, RunsWithArgumentListAndNoShell) {
  pruebas::TempDir dir;
  // A shell would split this name at the space and run what follows the semicolon as a second
  // command.
  const auto target = dir / "a b;echo x";
  auto r = platform::runProcess("touch", {target.string()});
  ASSERT_TRUE(r.started) << r.error;
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(target));  // the whole text was one argument
  // A program that cannot be launched is reported through started, so callers must check it before
  // they trust exitCode.
  EXPECT_FALSE(platform::runProcess("/nonexistent/program", {}).started);
}

TEST(RecordingDialog, RecordsAndAnswersScriptedQuestions) {
  // Creating the recorder makes it the current dialog, so the calls to platform::dialog() below
  // reach it without being given it.
  platform::RecordingDialog rec;
  platform::dialog().message("AVISO", "Mal uso", platform::Icon::Warning);
  // Each scripted answer serves one question. Once the queue is empty, a save question gets Cancel
  // and a file question gets no value.
  rec.saveAnswers.push_back(platform::SaveAnswer::Ok);
  EXPECT_EQ(platform::dialog().askSave("AVISO", "¿Quiere guardar el proyecto?"), platform::SaveAnswer::Ok);
  EXPECT_EQ(platform::dialog().askSave("AVISO", "otra"), platform::SaveAnswer::Cancel);  // unscripted
  rec.fileAnswers.push_back(std::filesystem::path("/tmp/p.xml"));
  EXPECT_EQ(platform::dialog().openFileName("Abrir", "/tmp", "*.xml"), std::filesystem::path("/tmp/p.xml"));
  EXPECT_FALSE(platform::dialog().openFileName("Abrir", "/tmp", "*.xml").has_value());
  // The save and file questions are not kept among the messages, so only the first call counts.
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].caption, "AVISO");
  EXPECT_EQ(rec.texts(), std::vector<std::string>{"Mal uso"});
  {
    // A nested recorder takes over until the end of its block, when its destructor gives the place
    // back to the outer one. Recorders must therefore end in the reverse order of their creation.
    platform::RecordingDialog inner;
    platform::dialog().message("x", "y");
    EXPECT_EQ(inner.messages.size(), 1u);
  }
  platform::dialog().message("z", "w");
  EXPECT_EQ(rec.messages.size(), 2u);  // the outer recorder is back
}
