#include "common/text_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/program_exit.h"
#include "testing/file_size_limit.h"
#include "testing/working_folder.h"

namespace {

TEST(TextIoTest, LinesLoseTheirLineEnds) {
  std::istringstream in("first\r\nsecond\nlast");
  std::string line;
  ASSERT_TRUE(ReadLine(in, line));
  EXPECT_EQ(line, "first");
  ASSERT_TRUE(ReadLine(in, line));
  EXPECT_EQ(line, "second");
  ASSERT_TRUE(ReadLine(in, line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(ReadLine(in, line));
}

TEST(TextIoTest, AFailedReadLeavesTheValue) {
  std::istringstream in("12 x 3.5");
  int a = -1, b = -1;
  double c = -1;
  EXPECT_TRUE(ReadValue(in, a));
  EXPECT_FALSE(ReadValue(in, b));
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -1);
  EXPECT_FALSE(ReadValue(in, c)) << "the stream stays failed";
  EXPECT_EQ(c, -1);
}

// A token is taken only as a whole value of its type; the value keeps what
// it held otherwise.
TEST(TextIoTest, AWholeValueIsTheWholeTokenOfItsType) {
  struct Case {
    const char* text;
    bool isInt, isDouble;
  } cases[] = {
      {"41", true, true},
      {"-3", true, true},
      {"+2", true, true},
      {"1.5", false, true},
      {"2.5e3", false, true},
      {"41.5", false, true},
      {"1e999", false, false},
      {"nan", false, false},
      {"inf", false, false},
      {"12345678901234567890", false, true},
      {"\xEF\xBB\xBF"
       "1",
       false, false},
      {"7x", false, false},
      {"", false, false},
      {"x", false, false},
  };
  for (const Case& c : cases) {
    std::istringstream forInt(c.text), forDouble(c.text);
    int i = -7;
    double d = -7;
    EXPECT_EQ(ReadWholeValue(forInt, i), c.isInt) << c.text;
    EXPECT_EQ(ReadWholeValue(forDouble, d), c.isDouble) << c.text;
    if (!c.isInt) {
      EXPECT_EQ(i, -7) << c.text;
    }
    if (!c.isDouble) {
      EXPECT_EQ(d, -7) << c.text;
    }
  }
  std::istringstream tokens(" 3\t4.25\n");
  int three = 0;
  double quarter = 0;
  EXPECT_TRUE(ReadWholeValue(tokens, three) && ReadWholeValue(tokens, quarter));
  EXPECT_EQ(three, 3);
  EXPECT_EQ(quarter, 4.25);
}

TEST(TextIoTest, LeadingNumberTakesTheDecimalNumberThatStartsTheText) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"0.5", 0.5},
      {"  0.5", 0.5},
      {"\t-1", -1},
      {"+.25", 0.25},
      {"1.01 MeV", 1.01},
      {"2e-1x", 0.2},
      {"3.", 3},
      {"-0", 0},
      {"300000.1", 300000.1},
      {"  12abc", 12},
      {"+1.5e1x", 15},
      {"2e", 2},  // an exponent counts only with a digit
      {"2e+", 2},
      {"1E-2", 0.01},
      {"1,5", 1},
      {"7 8", 7},
      // Not a number: 0.
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"x1", 0},
      {"-", 0},
      {".", 0},
      {"+-1", 0},
      {"0x10", 0},  // decimal only: the 0 before the x
      // Nor is anything no typed value can be.
      {"nan", 0},
      {"inf", 0},
      {"-infinity", 0},
      {"1e999", 0},
      {"-1e999", 0},
      {"1e-999", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(TextIoTest, DefaultFormatIsSixSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},           {1.5, "1.5"},     {123456789.0, "1.23457e+08"}, {0.0001, "0.0001"},
      {0.00001, "1e-05"}, {-12.5, "-12.5"}, {99999.999, "100000"}};
  for (const Case& c : cases) EXPECT_EQ(FormatDefault(c.value), c.text);
}

TEST(TextIoTest, DefaultFormatAgreesWithPercentG) {
  for (double magnitude = 1e-310; magnitude < 1e300; magnitude *= 7.3) {
    for (double value : {magnitude, -magnitude, magnitude * 0.99999951, magnitude * 1.0000005})
      EXPECT_EQ(FormatDefault(value), StringPrintf("%g", value)) << value;
  }
  for (double value : {-0.0, 1e300 * 1e300, -1e300 * 1e300, 0.0001, 999999.5, 9.999995e-5})
    EXPECT_EQ(FormatDefault(value), StringPrintf("%g", value)) << value;
}

// Every conversion the range table and the trace write ("%8.2f",
// "%10.3f", "%7.1f", "%#8.4g", "%g"), and their neighbours, against printf
// itself over the values they meet: zero of either sign, the grid's small
// and large energies, totals up to 7.14e7 MeV, negative depths and LETs,
// what a failed computation may carry (inf, nan), and values just either
// side of where rounding carries into a new digit or exponent.
TEST(TextIoTest, NumbersAreWrittenAsPrintfWritesThem) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> values = {0, -0.0, 1e-5, 9.9995, 1e5, 7.14e7, 0.01, 1.0 / 3, 1234567};
  // Halves and carries: into a new digit, into 10^precision (where "%#g"
  // has a form of its own), and across the exponent -4 boundary.
  for (double v : {0.005, 0.015, 0.125, 0.5, 2.5, 9.5, 99.995, 999.95, 9999.5, 99995.0, 999950.0,
                   999999.5, 0.00099995, 9.9995e-5, 9.99949e-5, 0.0001, 0.00010005})
    values.push_back(v);
  // The extremes of a double, and what a failed computation may carry.
  for (double v : {1e15, 1e-300, 5e-324, 1e308, inf, nan}) values.push_back(v);
  // Exact powers of ten: at 10^precision "%#g" keeps its zeros ("1.000e+04").
  for (double v = 1; v <= 1e7; v *= 10) values.push_back(v);
  for (size_t i = 0, n = values.size(); i < n; ++i) values.push_back(-values[i]);
  for (double magnitude = 1e-7; magnitude < 1e9; magnitude *= 3.7) {
    for (double scale : {1.0, -1.0, 0.99995, 1.00005, 0.999995, 1.000005})
      values.push_back(magnitude * scale);
  }
  for (char conversion : {'f', 'g'}) {
    for (bool alternate : {false, true}) {
      for (int precision : {0, 1, 2, 3, 4, 6}) {
        for (int width : {0, 7, 8, 10}) {
          const NumberFormat format{conversion, precision, width, alternate};
          const std::string printfFormat = std::string("%") + (alternate ? "#" : "") +
                                           std::to_string(width) + "." + std::to_string(precision) +
                                           conversion;
          for (double value : values) {
            char expected[512];
            std::snprintf(expected, sizeof expected, printfFormat.c_str(), value);
            std::string text = "x";
            AppendNumber(text, value, format);
            EXPECT_EQ(text, std::string("x") + expected) << printfFormat << " of " << value;
          }
        }
      }
    }
  }
}

// Precisions the one-pass writer has no room for, and one printf reads as
// its default, are written by the C library: the same text, never a cut or
// unwritten buffer.
TEST(TextIoTest, NumbersBeyondTheFastPathAreWrittenAsPrintfWritesThem) {
  for (char conversion : {'f', 'g'}) {
    for (bool alternate : {false, true}) {
      for (int precision : {-1, 80, 81, 400}) {
        for (double value : {-1.7976931348623157e308, 1e308, 1.0 / 3, 5e-324, -0.0}) {
          const NumberFormat format{conversion, precision, 12, alternate};
          const std::string printfFormat =
              std::string("%") + (alternate ? "#" : "") + "*.*" + conversion;
          std::string text = "x";
          AppendNumber(text, value, format);
          EXPECT_EQ(text, "x" + StringPrintf(printfFormat.c_str(), 12, precision, value))
              << printfFormat << " at precision " << precision << " of " << value;
        }
      }
    }
  }
}

TEST(TextIoTest, IntegersAreWrittenAsPrintfWritesThem) {
  for (long long value :
       {0LL, 1LL, -1LL, 18LL, -2147483648LL, std::numeric_limits<long long>::max(),
        std::numeric_limits<long long>::min()}) {
    std::string text = "x";
    AppendInteger(text, value);
    EXPECT_EQ(text, "x" + StringPrintf("%lld", value));
  }
}

TEST(TextIoTest, PrintfFormatsIntoAString) {
  EXPECT_EQ(StringPrintf("%d (%s)", 3, "BeamTest"), "3 (BeamTest)");
  EXPECT_EQ(StringPrintf("%.3f", 3937.00787), "3937.008");
  // Either side of the first pass's room, and well beyond it.
  for (size_t size : {255u, 256u, 257u, 500u}) {
    std::string text(size, 'x');
    text.back() = 'y';
    EXPECT_EQ(StringPrintf("%s", text.c_str()), text);
  }
}

TEST(TextIoTest, LocalTimeIsFormattedOrEmpty) {
  std::time_t time = platform::LocalTime(2024, 3, 5, 9, 7, 3);
  EXPECT_EQ(FormatLocalTime(time, "%Y/%m/%d   %H:%M:%S"), "2024/03/05   09:07:03");
  EXPECT_EQ(FormatLocalTime(time, "  %y/%m/%d  %H:%M:%S"), "  24/03/05  09:07:03");
  EXPECT_EQ(FormatLocalTime(time, ""), "");
  // A year beyond what the calendar holds: no local time, no crash.
  EXPECT_EQ(FormatLocalTime(std::numeric_limits<std::time_t>::max(), "%Y"), "");
}

TEST(TextIoTest, OnlyARegularFileOpensForReading) {
  WorkingFolder folder;
  folder.Write("file.dat", "7\n");
  std::filesystem::create_directory("folder.dat");
  std::filesystem::create_symlink("file.dat", "link.dat");
  int value = 0;
  std::ifstream file = OpenInputFile("file.dat");
  EXPECT_TRUE(ReadValue(file, value));
  EXPECT_EQ(value, 7);
  EXPECT_TRUE(OpenInputFile("link.dat")) << "a link to a file is that file";
  EXPECT_FALSE(OpenInputFile("folder.dat"));
  EXPECT_FALSE(OpenInputFile("missing.dat"));
  EXPECT_FALSE(OpenInputFile("/dev/null"));
}

TEST(TextIoTest, FirstValueOfAFile) {
  WorkingFolder folder;
  folder.Write("number.dat", "  42 7\r\n");
  folder.Write("word.dat", "none\n");
  std::filesystem::create_directory("folder.dat");
  int value = 5;
  EXPECT_TRUE(ReadFirstValue("number.dat", value));
  EXPECT_EQ(value, 42);
  EXPECT_TRUE(ReadFirstValue("word.dat", value)) << "opened, but holds no number";
  EXPECT_EQ(value, 42);
  EXPECT_FALSE(ReadFirstValue("folder.dat", value));
  EXPECT_FALSE(ReadFirstValue("missing.dat", value));
  EXPECT_EQ(value, 42);
}

TEST(TextIoTest, AWriteThatDoesNotReachTheDiskIsReported) {
  WorkingFolder folder;
  platform::HeadlessBackend backend;
  auto writeLines = [](const char* name, int count) {
    std::ofstream out(name);
    for (int i = 0; i < count; ++i) out << "a line of some length\n";
    if (!CloseWrittenFile(out)) platform::FatalExit(9);
  };
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 4096, [&] { writeLines("short.txt", 10); }), 0);
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 4096, [&] { writeLines("long.txt", 1000); }), 9);
  // Small enough for the stream's buffer: the failure shows at the close.
  EXPECT_EQ(ExitCodeUnderFileSizeLimit(backend, 0, [&] { writeLines("none.txt", 1); }), 9);
}

}  // namespace
