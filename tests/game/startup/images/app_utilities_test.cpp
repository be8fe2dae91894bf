/*
 * Checks how pictures in the data folder are loaded, kept and shown. The synchronous loads share
 * one current texture held by the AppUtilities instance: a file that was read replaces it, even
 * when decoding then fails, while a path that yields no file leaves it alone. The coroutine load
 * instead sets the texture of an Image and leaves it unchanged on failure.
 */
#include "game/startup/images/app_utilities.h"

#include "engine/core/files.h"
#include "engine/core/scheduler.h"
#include "engine/render/bitmap_codec.h"
#include "tests/support/runtime_test.h"

namespace quorbit {
namespace {

class AppUtilitiesTest : public RuntimeTest {
 protected:
  AppUtilitiesTest() {
    Texture picture(3, 2);
    picture.Edit()[0] = {255, 0, 0, 255};
    WriteFileAtomically(dataFolder / "pictures/red-corner.png", EncodePng(picture));
    // The data starts like the PNG signature and then breaks off, so the file can be read but not
    // decoded.
    WriteFileAtomically(dataFolder / "pictures/damaged.png", "\x89PNG but no more");
  }

  AppUtilities& utilities = *AppUtilities::Instance();
};

TEST_F(AppUtilitiesTest, EachLoadDecodesTheFileAndLetsGoOfTheTextureBefore) {
  // A weak pointer keeps nothing alive, so the texture surviving this line shows that the
  // utilities hold it, and its expiry below shows that they let go.
  const std::weak_ptr<const Texture> first = utilities.GetTexture("pictures/red-corner.png");
  ASSERT_FALSE(first.expired());
  EXPECT_EQ(first.lock()->Width(), 3);
  EXPECT_EQ(first.lock()->Pixels()[0], (Pixel{255, 0, 0, 255}));

  // The size asked for gives way to the picture's own.
  const std::shared_ptr<const Texture> sprite = utilities.GetCacheSprite("pictures/red-corner.png", 64, 64);
  EXPECT_TRUE(first.expired());
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->Height(), 2);
  EXPECT_EQ(utilities.CurrentTexture(), sprite);
}

TEST_F(AppUtilitiesTest, WhatCannotBeShownGivesNoneAndIsLogged) {
  const auto shown = utilities.GetTexture("pictures/red-corner.png");
  EXPECT_FALSE(utilities.GetTexture(""));
  EXPECT_FALSE(utilities.GetCacheSprite("pictures/missing.png", 8, 8));
  EXPECT_THAT(log, Contains("Image URL: pictures/missing.png"));
  EXPECT_EQ(utilities.CurrentTexture(), shown);  // Nothing was read, so nothing was let go.

  // A picture beside the data folder, with a name of its own.
  const TemporaryFolder beside;
  const std::string outside = Format("../../{0}/red-corner.png", beside.Path().filename().string());
  WriteFileAtomically(beside / "red-corner.png", ReadFile(dataFolder / "pictures/red-corner.png"));
  // The relative path climbs from pictures past the data folder, which works only if both
  // temporary folders have the same parent. Without this check a wrong path would pass as a
  // refusal.
  ASSERT_TRUE(std::filesystem::exists(dataFolder / "pictures" / outside));
  EXPECT_FALSE(utilities.GetTexture("pictures/" + outside));
  EXPECT_EQ(utilities.CurrentTexture(), shown);

  EXPECT_FALSE(utilities.GetTexture("pictures/damaged.png"));
  // This file was read before it failed to decode, so the earlier texture is already gone.
  EXPECT_FALSE(utilities.CurrentTexture());
  EXPECT_THAT(log, Contains(HasSubstr("pictures/damaged.png")));
}

TEST_F(AppUtilitiesTest, ALocalTextureIsDecodedAwayAndShownOnTheImage) {
  SceneObject& object = Spawn("Image: {}");
  const Handle<Image> image = &object.Get<Image>();
  The<Scheduler>().Start(AppUtilities::LoadLocalTexture("pictures/red-corner.png", image));
  ASSERT_TRUE(RunUntil([&] { return image->texture != nullptr; }, 1));
  EXPECT_EQ(image->texture->Width(), 3);

  const auto before = image->texture;
  // The three fail differently: undecodable, missing and outside the data folder.
  for (const char* url : {"pictures/damaged.png", "pictures/missing.png", "../outside.png"}) {
    The<Scheduler>().Start(AppUtilities::LoadLocalTexture(url, image));
  }
  RunFor(0.5);
  EXPECT_EQ(image->texture, before);
  EXPECT_THAT(log, Contains(HasSubstr("damaged")));
  EXPECT_THAT(log, Contains(HasSubstr("missing.png")));
  EXPECT_THAT(log, Contains(HasSubstr("outside.png")));
}

}  // namespace
}  // namespace quorbit
