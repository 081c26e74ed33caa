// A graphics context that is lost and given back (the browser's WebGL can
// be): the pictures from files go to the card again and look as before.
#include <memory>

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/Harness.h"
#include "TestSupport.h"

using namespace engine;

namespace {

Image drawn(Sprite& sprite) {
  RenderTarget target(int(sprite.contentSize().width), int(sprite.contentSize().height));
  target.clear(0, 0, 0, 0);
  target.begin();
  target.drawNode(sprite);
  target.end();
  return target.readImage();
}

TEST(ContextLossPixels, PicturesFromFilesGoToTheCardAgainAndLookTheSame) {
  platform::Harness h{testing_support::withGraphics()};
  ASSERT_NE(h.renderer(), nullptr) << "no GL context for pixel tests";
  std::shared_ptr<Texture> texture = TextureCache::shared().get("mainscreen_play_btn.png");
  ASSERT_TRUE(texture);
  Sprite sprite;
  sprite.initWithTexture(texture);
  sprite.setAnchor({0, 0});
  const Image before = drawn(sprite);
  ASSERT_NE(texture->glName, 0u);
  int shown = 0;
  for (size_t i = 3; i < before.rgba.size(); i += 4) shown += before.rgba[i] > 0;
  ASSERT_GT(shown, 100) << "the button was not drawn at all";

  TextureCache::shared().forgetCard();
  EXPECT_EQ(texture->glName, 0u);
  newGraphicsContext();
  const Image after = drawn(sprite);

  EXPECT_NE(texture->glName, 0u) << "the picture was not uploaded again";
  ASSERT_EQ(after.rgba.size(), before.rgba.size());
  int differing = 0;
  for (size_t i = 0; i < before.rgba.size(); ++i) differing += before.rgba[i] != after.rgba[i];
  EXPECT_EQ(differing, 0) << "the picture drawn again differs";
  // A second loss with nothing drawn in between forgets nothing more.
  TextureCache::shared().forgetCard();
  TextureCache::shared().forgetCard();
  EXPECT_EQ(drawn(sprite).rgba, before.rgba);
}

}  // namespace
