// The scripted driver: parsing, running, and how failures are reported.
#include <gtest/gtest.h>

#include "Classes/DemoScreen.h"
#include "platform/Harness.h"
#include "platform/Script.h"

using namespace platform;

namespace {

TEST(ScriptParser, ReportsTheFirstBadLineWithItsNumber) {
  struct Case {
    const char* script;
    const char* error;
  };
  for (Case c : {
           Case{"wait 1\njump 3 4\n", "line 2: unknown command \"jump\""},
           Case{"tap 1\n", "line 1: wrong number of words for tap"},
           Case{"# fine\n\nwait x\n", "line 3: wait needs numbers"},
           Case{"expect colour red\n", "line 1: unknown expectation \"colour\""},
           Case{"expect picture a.png width 3\n", "line 1: unknown picture property \"width\""},
           Case{"expect music loud\n", "line 1: music is playing, paused or stopped"},
           Case{"expect picture \"spa towel.png x 3\n", "line 1: unclosed quote"},
           Case{"drag 1 2 3 4 0\n", "line 1: drag needs at least one move"},
       }) {
    EXPECT_EQ(parseScript(c.script).error, c.error) << c.script;
  }
}

// Words that look like numbers but cannot be held are refused with the line,
// never taken on to a conversion that throws.
TEST(ScriptParser, RefusesNumbersItCannotHold) {
  struct Case {
    // The script is a std::string because one case holds a NUL, at which a plain C string would
    // end. That case's literal is written in two pieces, since "\05" would be read as one octal
    // escape. Its length of 10 is five characters of "tap 1", the NUL, and "5 3" with its newline.
    std::string script, error;
  };
  for (const Case& c : {
           // 1e39 fits a double but not a float, whose largest value is about 3.4e38, and is
           // refused as no number. A value that can be held but lies out of range, such as -2,
           // gets the message that names the range instead.
           Case{"wait 1e39\n", "line 1: wait needs numbers"},
           Case{"wait 1\nwait -2\n", "line 2: wait needs seconds from 0 to 86400"},
           Case{"wait 100000\n", "line 1: wait needs seconds from 0 to 86400"},
           Case{"tap nan 3\n", "line 1: tap needs numbers"},
           Case{"tap inf 3\n", "line 1: tap needs numbers"},
           Case{"drag 0 0 0 0 1e999\n", "line 1: drag needs numbers"},
           Case{"drag 0 0 0 0 2.5\n", "line 1: drag needs a whole number of moves"},
           Case{"drag 0 0 0 0 1000000\n", "line 1: drag needs at most 100000 moves"},
           Case{std::string("tap 1\0"
                            "5 3\n",
                            10),
                "line 1: a NUL byte in the line"},
           Case{"expect key K 99999999999\n", "line 1: expect key needs a whole number"},
           Case{"expect host showInterstitial 1.5\n", "line 1: expect host needs a whole number"},
           Case{"expect picture a.png#99999999999 x 1\n", "line 1: picture number \"99999999999\" is not 1 or more"},
           Case{"expect picture a.png#0 x 1\n", "line 1: picture number \"0\" is not 1 or more"},
           Case{"expect picture a.png x 1e300\n", "line 1: expect picture needs a number"},
       }) {
    EXPECT_EQ(parseScript(c.script).error, c.error) << c.script;
  }
}

TEST(ScriptParser, KnowsEveryCommandAndKeepsQuotedNamesWhole) {
  // This text is only parsed, so the scene, pictures and files it names need not exist.
  ParseResult r = parseScript(
      "wait 0.5   # a comment\n"
      "down 1 2\nmove 3 4\nup 5 6\ntap 7 8\ndrag 1 2 3 4 10\nback\nbackground\nforeground\n"
      "shot title\ndump tree.json\n"
      "expect scene HelloWorld\n"
      "expect picture \"spasection_head towel.png\"#2 opacity 255 1\n"
      "expect picture Level_2.png count 1\n"
      "expect var MUSIC 1\nexpect key ONE_TIME_LOAD_KEY 1\nexpect host showInterstitial 2\n"
      "expect sound button.mp3 1\nexpect music playing\nexpect file Image_Save.png\n");
  ASSERT_EQ(r.error, "");
  // This stops the test on a wrong count, because the checks below index into the list as far as
  // command 12.
  ASSERT_EQ(r.commands.size(), 20u);
  // Word 0 is "expect" and word 1 is "picture". The quotes are gone, the space inside them stays,
  // and the "#2" after the closing quote belongs to the same word.
  EXPECT_EQ(r.commands[12].words[2], "spasection_head towel.png#2");
  EXPECT_EQ(r.commands[0].line, 1);
  EXPECT_EQ(r.commands[1].line, 2);
}

// Builds a new harness and scene on each call, so nothing a script taps or waits for carries over
// to the next. A parse error fails the test here but does not stop the run.
ScriptOutcome runOnDemo(const std::string& text) {
  HarnessOptions quiet;
  quiet.sound = false;
  Harness h(quiet);
  h.director().view().setDesignResolution(768, 1024, engine::ResolutionPolicy::FixedHeight);
  h.run(DemoScreen::createScene());
  ParseResult parsed = parseScript(text);
  EXPECT_EQ(parsed.error, "");
  // Answers "expect var": ANSWER is 42, and an empty result for other names makes the runner
  // report that there is no such game variable.
  return runScript(h, parsed.commands, [](const std::string& name) -> std::optional<double> {
    if (name == "ANSWER") return 42;
    return std::nullopt;
  });
}

TEST(ScriptRunner, ATapOnThePictureMovesIt) {
  // The wait lets game time pass between the tap and the second check of y. The two heights, 300
  // and 724, add up to the design height of 1024.
  ScriptOutcome ok = runOnDemo(
      "expect scene DemoScreen\n"
      "expect picture stub_flower.png y 300\n"
      "tap 384 300\nwait 0.6\n"
      "expect picture stub_flower.png y 724\n"
      "expect var ANSWER 42\n"
      "expect music stopped\n");
  EXPECT_EQ(ok.exitCode, 0) << ok.message;
}

TEST(ScriptRunner, AFailingExpectationStopsWithItsLineAndWhatWasFound) {
  struct Case {
    const char* script;
    const char* message;
  };
  for (Case c : {
           Case{"wait 0.1\nexpect scene HelloWorld\nexpect scene DemoScreen\n",
                "line 2: expect scene HelloWorld: found scene DemoScreen"},
           Case{"expect picture stub_flower.png y 100\n", "line 1: expect picture stub_flower.png y 100: found y 300"},
           Case{"expect picture stub_flower.png#2 y 300\n",
                "line 1: expect picture stub_flower.png#2 y 300: found y 600"},
           Case{"expect picture stub_flower.png#3 y 300\n",
                "line 1: expect picture stub_flower.png#3 y 300: found only 2 node(s) show \"stub_flower.png\""},
           Case{"expect var NOPE 1\n", "line 1: expect var NOPE 1: found no game variable \"NOPE\""},
           Case{"expect key ONE_TIME_LOAD_KEY 1\n",
                "line 1: expect key ONE_TIME_LOAD_KEY 1: found ONE_TIME_LOAD_KEY 0 (absent)"},
           Case{"expect host showInterstitial 1\n",
                "line 1: expect host showInterstitial 1: found showInterstitial called 0 time(s)"},
       }) {
    ScriptOutcome out = runOnDemo(c.script);
    EXPECT_EQ(out.exitCode, 1) << c.script;
    EXPECT_EQ(out.message, c.message);
  }
}

}  // namespace
