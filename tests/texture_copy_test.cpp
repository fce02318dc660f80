// A loaded PNG is decoded when first drawn or locked, and lets its CPU copy
// go once the renderer has the pixels: locking reads the file again, a
// written texture keeps what was written, a restarted renderer still draws
// the picture, a file found broken late draws as no texture, and a released
// texture reads its file again when next needed.
#include "engine/hge.h"
#include "offscreen_engine.h"
#include "temp_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr DWORD kLeft = 0xFFFF0000;
constexpr DWORD kRight = 0xFF0000FF;
constexpr DWORD kWritten = 0xFF00FF00;

class TextureCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // tex/two.png: 2×1, red then blue.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* pixels = static_cast<DWORD*>(surface->pixels);
        pixels[0] = kLeft;
        pixels[1] = kRight;
        game.Write("tex/two.png", "");
        ASSERT_EQ(IMG_SavePNG(surface, (game / "tex/two.png").c_str()), 0);
        surfaceOfTwo.reset(surface);

        const OffscreenEngine engine =
            StartOffscreenEngine({.width = 2, .height = 1, .gameDir = game.Path().string()});
        hge = engine.hge;
        backend = engine.backend;
        ASSERT_EQ(engine.error, "");
    }
    void TearDown() override { StopOffscreenEngine(hge); }

    // Draws the whole texture over the 2×1 screen and reads it back.
    std::pair<DWORD, DWORD> Drawn(HTEXTURE tex) {
        EXPECT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(0xFF000000);
        hgeQuad quad;
        quad.tex = tex;
        const float corners[4][2] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            quad.v[i].x = corners[i][0];
            quad.v[i].y = corners[i][1];
            quad.v[i].tx = corners[i][0] / 2;
            quad.v[i].ty = corners[i][1];
        }
        hge->Gfx_RenderQuad(&quad);
        hge->Gfx_EndScene();
        const auto* row = static_cast<const DWORD*>(backend->Surface()->pixels);
        return {row[0], row[1]};
    }

    TempFolder game;
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surfaceOfTwo{nullptr, SDL_FreeSurface};
    HGE* hge = nullptr;
    OffscreenBackend* backend = nullptr;
};

TEST_F(TextureCopyTest, LockReadsTheFileAgainAndDrawingStillWorks) {
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
    const DWORD* pixels = hge->Texture_Lock(tex, true);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], kLeft);
    EXPECT_EQ(pixels[1], kRight);
    hge->Texture_Unlock(tex);
    EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
}

TEST_F(TextureCopyTest, WrittenTextureKeepsWhatWasWrittenNotItsFile) {
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    ASSERT_NE(tex, 0u);
    DWORD* pixels = hge->Texture_Lock(tex, false);
    ASSERT_NE(pixels, nullptr);
    pixels[0] = kWritten;
    hge->Texture_Unlock(tex);
    EXPECT_EQ(Drawn(tex), std::make_pair(kWritten, kRight));
    const DWORD* again = hge->Texture_Lock(tex, true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[0], kWritten);
    hge->Texture_Unlock(tex);

    // A restart of the renderer uploads the written copy, not the file.
    hge->System_Shutdown();
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_EQ(Drawn(tex), std::make_pair(kWritten, kRight));
}

TEST_F(TextureCopyTest, RestartedRendererReadsTheFileForALoadedTexture) {
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    ASSERT_NE(tex, 0u);
    hge->System_Shutdown();
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
}

TEST_F(TextureCopyTest, FileGoneAfterTheFirstDrawMakesTheLockFailWithAMessage) {
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
    std::filesystem::remove(game / "tex/two.png");
    testing::internal::CaptureStderr();
    EXPECT_EQ(hge->Texture_Lock(tex, true), nullptr);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("tex/two.png"), std::string::npos) << err;
    // The renderer's copy still draws.
    EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
}

// The size comes from the header at the load; the file's bytes are kept, so
// the first draw needs the file no more.
TEST_F(TextureCopyTest, LoadKeepsTheBytesAndTheFirstDrawDecodesThem) {
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(hge->Texture_GetWidth(tex), 2);
    EXPECT_EQ(hge->Texture_GetHeight(tex), 1);
    std::filesystem::remove(game / "tex/two.png");
    EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
}

// Locked before it was ever drawn, then drawn while still locked: the lock's
// pixels stay valid.
TEST_F(TextureCopyTest, FirstDrawWhileLockedKeepsTheLockedPixels) {
    const HTEXTURE tex = hge->Texture_Load("tex/two.png");
    ASSERT_NE(tex, 0u);
    const DWORD* pixels = hge->Texture_Lock(tex, true);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
    EXPECT_EQ(pixels[0], kLeft);
    EXPECT_EQ(pixels[1], kRight);
    hge->Texture_Unlock(tex);
    EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
}

// A PNG whose header is sound but whose pixels are missing loads, then says
// so once when first needed and from then on is a texture that failed to
// load: no size, no lock, drawn as no texture.
TEST_F(TextureCopyTest, FileBrokenPastItsHeaderFailsOnceWhenFirstNeeded) {
    std::ifstream in(game / "tex/two.png", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The signature and the IHDR chunk, nothing after.
    game.Write("tex/cut.png", bytes.substr(0, 8 + 25));

    for (bool drawFirst : {true, false}) {
        SCOPED_TRACE(drawFirst ? "drawn first" : "locked first");
        const HTEXTURE tex = hge->Texture_Load("tex/cut.png");
        ASSERT_NE(tex, 0u);
        EXPECT_EQ(hge->Texture_GetWidth(tex), 2);
        testing::internal::CaptureStderr();
        if (drawFirst) {
            EXPECT_EQ(Drawn(tex), Drawn(0));
        } else {
            EXPECT_EQ(hge->Texture_Lock(tex, true), nullptr);
        }
        std::string err = testing::internal::GetCapturedStderr();
        // libpng may add its own line; the engine's is one, naming the file.
        EXPECT_NE(err.find("tex/cut.png: "), std::string::npos) << err;
        EXPECT_EQ(err.find("tex/cut.png: "), err.rfind("tex/cut.png")) << err;

        testing::internal::CaptureStderr();
        EXPECT_EQ(Drawn(tex), Drawn(0));
        EXPECT_EQ(hge->Texture_Lock(tex, true), nullptr);
        EXPECT_EQ(Drawn(tex), Drawn(0));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(hge->Texture_GetWidth(tex), 0);
        EXPECT_EQ(hge->Texture_GetHeight(tex), 0);
        hge->Texture_Free(tex);
    }
}

}  // namespace

// A released texture keeps its handle and size; its next draw or lock reads
// its file again (the file is changed in between, so the pixels show it),
// whether it was drawn, locked or only prepared before.
TEST_F(TextureCopyTest, ReleasedTextureReadsItsFileAgainWhenNextNeeded) {
    SDL_Surface* swapped = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    static_cast<DWORD*>(swapped->pixels)[0] = kRight;
    static_cast<DWORD*>(swapped->pixels)[1] = kLeft;
    enum class Before { Drawn, Locked, Prepared };
    for (Before before : {Before::Drawn, Before::Locked, Before::Prepared}) {
        SCOPED_TRACE(static_cast<int>(before));
        ASSERT_EQ(IMG_SavePNG(surfaceOfTwo.get(), (game / "tex/two.png").c_str()), 0);
        const HTEXTURE tex = hge->Texture_Load("tex/two.png");
        ASSERT_NE(tex, 0u);
        if (before == Before::Drawn) {
            EXPECT_EQ(Drawn(tex), std::make_pair(kLeft, kRight));
        } else if (before == Before::Locked) {
            ASSERT_NE(hge->Texture_Lock(tex, true), nullptr);
            hge->Texture_Unlock(tex);
        } else {
            hge->Texture_Prepare(tex);
        }
        hge->Texture_Release(tex);
        ASSERT_EQ(IMG_SavePNG(swapped, (game / "tex/two.png").c_str()), 0);
        EXPECT_EQ(hge->Texture_GetWidth(tex), 2);
        EXPECT_EQ(Drawn(tex), std::make_pair(kRight, kLeft));
        hge->Texture_Release(tex);
        const DWORD* pixels = hge->Texture_Lock(tex, true);
        ASSERT_NE(pixels, nullptr);
        EXPECT_EQ(pixels[0], kRight);
        hge->Texture_Unlock(tex);
        // Prepared again after a release, it draws the same.
        hge->Texture_Release(tex);
        hge->Texture_Prepare(tex);
        EXPECT_EQ(Drawn(tex), std::make_pair(kRight, kLeft));
        hge->Texture_Free(tex);
    }
    SDL_FreeSurface(swapped);
}

// A texture the game wrote, or made, has no file to come back from: a
// release leaves it as it is, and one still locked is not released either.
TEST_F(TextureCopyTest, ReleaseKeepsWrittenMadeAndLockedTextures) {
    const HTEXTURE written = hge->Texture_Load("tex/two.png");
    DWORD* pixels = hge->Texture_Lock(written, false);
    ASSERT_NE(pixels, nullptr);
    pixels[0] = kWritten;
    hge->Texture_Unlock(written);
    hge->Texture_Release(written);
    EXPECT_EQ(Drawn(written), std::make_pair(kWritten, kRight));

    const HTEXTURE made = hge->Texture_Create(2, 1);
    pixels = hge->Texture_Lock(made, false);
    ASSERT_NE(pixels, nullptr);
    pixels[0] = kWritten;
    pixels[1] = kWritten;
    hge->Texture_Unlock(made);
    hge->Texture_Release(made);
    EXPECT_EQ(Drawn(made), std::make_pair(kWritten, kWritten));

    const HTEXTURE locked = hge->Texture_Load("tex/two.png");
    const DWORD* held = hge->Texture_Lock(locked, true);
    ASSERT_NE(held, nullptr);
    hge->Texture_Release(locked);
    EXPECT_EQ(held[1], kRight);
    hge->Texture_Unlock(locked);
}
