// The programs' compiling and linking, at first use or started ahead (as
// the web page does, so that no frame waits for the driver's compiler):
// either way a good program links and a bad one is refused in one line.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Shader.h"
#include "platform/Harness.h"
#include "TestSupport.h"

namespace {

// Takes small programs through linking in two ways: one at a time, with or without startLinking
// before ensureLinked, and all together with startLinkingAll followed by finishLinkingOne until it
// returns false. A program's GL name stays 0 until its result is taken. The fixture supplies the
// graphics context and gathers the log lines by which the tests tell a quiet success from a
// failure.
const char* kVertex =
    "attribute vec4 a_position;\n"
    "uniform mat4 u_projection;\n"
    "void main() { gl_Position = u_projection * a_position; }\n";
const char* kFragment = "void main() { gl_FragColor = vec4(1.0); }\n";
// The name "nothing" is declared nowhere, so this source fails to compile as either kind of
// shader.
const char* kBroken = "void main() { gl_FragColor = nothing; }\n";

class ShaderLinkingPixels : public ::testing::Test {
 protected:
  ShaderLinkingPixels() {
    engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  // The sink holds a pointer to this fixture, so it must go before the members do. Lines logged
  // while the harness shuts down would otherwise be added to a destroyed vector.
  ~ShaderLinkingPixels() override { engine::setLogSink(nullptr); }
  int linesWith(const std::string& part) const {
    int n = 0;
    // Each line adds 0 or 1, however often the text occurs in it.
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }

  // Declared first, so it is built before the list and destroyed after it. What it logs while
  // starting is not gathered, as the constructor body sets the sink later.
  platform::Harness h{testing_support::withGraphics()};
  std::vector<std::string> lines;
};

TEST_F(ShaderLinkingPixels, AtFirstUseOrStartedAheadAGoodProgramLinksAndABadOneIsToldOnce) {
  struct Case {
    const char* what;
    const char* vertex;
    const char* fragment;
    bool ahead;
    const char* told;  // nullptr: links
  };
  const Case cases[] = {
      {"good, at first use", kVertex, kFragment, false, nullptr},
      {"good, started ahead", kVertex, kFragment, true, nullptr},
      {"broken fragment, at first use", kVertex, kBroken, false, "fragment shader does not compile"},
      {"broken fragment, started ahead", kVertex, kBroken, true, "fragment shader does not compile"},
      {"broken vertex, started ahead", kBroken, kFragment, true, "vertex shader does not compile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counts below are for one case, so lines from the case before must go.
    lines.clear();
    auto program = engine::ShaderProgram::create(c.vertex, c.fragment);
    if (c.ahead) {
      program->startLinking();
      EXPECT_EQ(program->glName(), 0u) << "nothing taken before the result is asked for";
    }
    const bool linked = program->ensureLinked();
    EXPECT_EQ(linked, c.told == nullptr);
    EXPECT_EQ(program->glName() != 0, c.told == nullptr);
    if (!c.told) {
      // A uniform the linked program does not use has location -1. The vertex shader multiplies by
      // u_projection, which keeps it in use.
      EXPECT_GE(program->uniformLocation("u_projection"), 0);
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // list.
      EXPECT_TRUE(lines.empty()) << lines.front();
      continue;
    }
    EXPECT_EQ(linesWith(c.told), 1);
    EXPECT_FALSE(program->ensureLinked()) << "asked again";
    // The total covers both calls to ensureLinked, so a second report or any other line would make
    // it 2.
    EXPECT_EQ(int(lines.size()), 1) << "told once";
  }
}

TEST_F(ShaderLinkingPixels, EveryProgramStartsAheadAndIsTakenOneAtATime) {
  std::vector<std::shared_ptr<engine::ShaderProgram>> programs;
  // The vector keeps the three programs alive until their names are checked below.
  for (int i = 0; i < 3; ++i) programs.push_back(engine::ShaderProgram::create(kVertex, kFragment));
  // Whatever else lives (the cached programs) is started too; each program
  // is taken once, then nothing is left.
  EXPECT_TRUE(engine::ShaderProgram::startLinkingAll());
  EXPECT_FALSE(engine::ShaderProgram::startLinkingAll()) << "nothing new to start";
  int taken = 0;
  while (engine::ShaderProgram::finishLinkingOne()) ++taken;
  // A lower bound, since cached programs that are alive may be taken in the same loop.
  EXPECT_GE(taken, 3);
  for (const auto& p : programs) {
    EXPECT_NE(p->glName(), 0u);
    EXPECT_TRUE(p->ensureLinked());
  }
  EXPECT_TRUE(engine::ShaderProgram::allLinkingDone());
  // A program made later is started on its own.
  auto late = engine::ShaderProgram::create(kVertex, kFragment);
  // The earlier programs are all taken by now, so exactly one finish succeeds and the next finds
  // nothing.
  EXPECT_TRUE(engine::ShaderProgram::startLinkingAll());
  EXPECT_TRUE(engine::ShaderProgram::finishLinkingOne());
  EXPECT_FALSE(engine::ShaderProgram::finishLinkingOne());
  EXPECT_NE(late->glName(), 0u);
  EXPECT_TRUE(lines.empty());
}

TEST_F(ShaderLinkingPixels, TheWindowsAlphaIsAskedOnceAndMayBeTold) {
  const int asked = engine::windowAlphaBits();
  EXPECT_GE(asked, 0);
  // The value told must differ from the one asked, or the check could not tell them apart: 0
  // becomes 8, and anything else becomes 0.
  engine::knowWindowAlphaBits(asked == 0 ? 8 : 0);
  EXPECT_EQ(engine::windowAlphaBits(), asked == 0 ? 8 : 0) << "what was told stands for this context";
  // Puts the real value back for whatever still uses this context.
  engine::knowWindowAlphaBits(asked);
}

}  // namespace
