#include "platform/assets/lazy_asset.h"

#include <gtest/gtest.h>

#include "asset_test_fixtures.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_library.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"

using namespace Engine;
using namespace AssetTests;

namespace {

/// A data asset whose pages are decoded only when read.
class Book final : public Asset {
public:
    static void Describe(Schema<Book>& schema) { schema.Field("Pages", &Book::Pages); }
    std::vector<LazyAsset<TextAsset>> Pages;
};

ENGINE_REGISTER(Book, "LazyTests.Book");

/// The same pages, each kept once it has been read.
class Album final : public Asset {
public:
    static void Describe(Schema<Album>& schema) { schema.Field("Pages", &Album::Pages); }
    std::vector<DeferredAsset<TextAsset>> Pages;
};

ENGINE_REGISTER(Album, "LazyTests.Album");

constexpr int PAGES = 10;
constexpr size_t PAGE_BYTES = AssetLibrary::RECENT_BYTES_LIMIT / 6;  // each page alone is a sixth of what is kept

std::string PageGuid(int page) {
    return "9a6e" + std::to_string(page);
}

std::shared_ptr<AssetBundle> BookBundle() {
    BundleWriter writer;
    std::string pages;
    for (int page = 0; page < PAGES; ++page) {
        writer.AddAsset("Pages/" + std::to_string(page) + ".txt", PageGuid(page), "Engine.TextAsset",
                        Bytes(PAGE_BYTES, static_cast<uint8_t>('a' + page)));
        pages += std::string(page ? ", " : "") + R"({"guid": ")" + PageGuid(page) + "\"}";
    }
    pages += R"(, {"guid": "n0ne"})";
    writer.AddAsset("Book.asset", "b00c", "LazyTests.Book", BytesOf(R"({"Pages": [)" + pages + "]}"));
    writer.AddAsset("Album.asset", "a1b0", "LazyTests.Album", BytesOf(R"({"Pages": [)" + pages + "]}"));
    return AssetBundle::LoadFromBytes("book", *writer.ToBytes());
}

}  // namespace

TEST(LazyAsset, APageIsDecodedWhenFirstReadAndFreedOnceNobodyHoldsIt) {
    auto bundle = BookBundle();
    ASSERT_TRUE(bundle);
    int errors = Log::ErrorCount();
    auto book = bundle->LoadAsset<Book>("Book.asset");
    ASSERT_TRUE(book);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);  // the page that no bundle has is reported as the book loads
    ASSERT_EQ(book->Pages.size(), static_cast<size_t>(PAGES + 1));
    for (const auto& page : book->Pages)
        EXPECT_FALSE(page.IsLoaded()) << page.Guid();
    EXPECT_EQ(book->Pages[3].Guid(), PageGuid(3));

    std::shared_ptr<TextAsset> first = book->Pages[0].Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetBytes().front(), 'a');
    EXPECT_EQ(book->Pages[0].Get(), first);
    EXPECT_FALSE(book->Pages[1].IsLoaded());
    EXPECT_FALSE(book->Pages[PAGES].Get());

    // Reading on pushes the early pages out of the recently decoded ones, within the budget.
    std::weak_ptr<TextAsset> second = book->Pages[1].Get();
    for (int page = 2; page < PAGES; ++page)
        ASSERT_TRUE(book->Pages[static_cast<size_t>(page)].Get());
    EXPECT_LE(AssetLibrary::RecentBytes(), AssetLibrary::RECENT_BYTES_LIMIT);
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(book->Pages[1].IsLoaded());
    EXPECT_TRUE(book->Pages[PAGES - 1].IsLoaded());
    // The page held outside stays the one instance, and comes back decoded anew once let go.
    EXPECT_EQ(book->Pages[0].Get(), first);
    std::weak_ptr<TextAsset> old = first;
    first.reset();
    EXPECT_TRUE(old.expired());
    std::shared_ptr<TextAsset> again = book->Pages[0].Get();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetBytes(), Bytes(PAGE_BYTES, 'a'));

    // Releasing unused assets lets go of the recently decoded ones too.
    again.reset();
    AssetLibrary::ReleaseUnused();
    EXPECT_EQ(AssetLibrary::RecentBytes(), 0u);
    EXPECT_FALSE(book->Pages[0].IsLoaded());
    bundle->Unload(true);
    EXPECT_FALSE(book->Pages[0].Get());  // its bundle is gone
}

// Unloading a bundle but keeping its objects keeps them whole: their pages still decode from its file.
TEST(LazyAsset, ObjectsKeptFromAnUnloadedBundleStillDecodeTheirPages) {
    auto bundle = BookBundle();
    ASSERT_TRUE(bundle);
    auto book = bundle->LoadAsset<Book>("Book.asset");
    ASSERT_TRUE(book);
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    std::shared_ptr<TextAsset> page = book->Pages[2].Get();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetBytes(), Bytes(PAGE_BYTES, 'c'));
    // Opened again, it serves the same pages.
    auto again = BookBundle();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->LoadAsset<Book>("Book.asset"), book);
    again->Unload(true);
}

TEST(LazyAsset, AnAssetGivenInMemoryIsHeldForGood) {
    auto text = std::make_shared<TextAsset>(BytesOf("kept"));
    std::weak_ptr<TextAsset> watch = text;
    LazyAsset<TextAsset> lazy(std::move(text));
    AssetLibrary::ReleaseUnused();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(lazy.Get()->Text(), "kept");
    EXPECT_TRUE(LazyAsset<TextAsset>().IsEmpty());
    EXPECT_FALSE(LazyAsset<TextAsset>().Get());
}

TEST(LazyAsset, KeepsEveryGuidAsItWasWritten) {
    // Hex GUIDs are kept as bytes, anything else as shared text: either way the text comes back unchanged.
    const char* texts[] = {
        "0123456789abcdef0123456789abcdef",   // the usual form
        "ffffffffffffffffffffffffffffffff",   //
        "0123456789ABCDEF0123456789ABCDEF",   // capitals are not the usual form
        "0123456789abcdef0123456789abcde",    // one digit short
        "0123456789abcdef0123456789abcdef0",  // one too many
        "0123456789abcdef0123456789abcdeg",   // not a digit
        "9a6e3",
    };
    for (const char* text : texts) {
        LazyAsset<TextAsset> lazy(text);
        EXPECT_EQ(lazy.Guid(), text);
        EXPECT_FALSE(lazy.IsEmpty()) << text;
        EXPECT_EQ(lazy, LazyAsset<TextAsset>(std::string(text)));
        Data written;
        FieldCodec<LazyAsset<TextAsset>>::Write(lazy, written);
        EXPECT_EQ(written.Get("guid").AsString(), text);
    }
    EXPECT_FALSE(LazyAsset<TextAsset>(texts[0]) == LazyAsset<TextAsset>(texts[1]));
    EXPECT_FALSE(LazyAsset<TextAsset>(texts[0]) == LazyAsset<TextAsset>(texts[2]));
    EXPECT_EQ(LazyAsset<TextAsset>("").Guid(), "");
    EXPECT_TRUE(LazyAsset<TextAsset>("").IsEmpty());
}

// A deferred page decodes on first read like a lazy one, but then stays: neither newer pages nor releasing unused
// assets take it away, so the pointer it gave stays good for as long as the album lives.
TEST(DeferredAsset, APageIsDecodedWhenFirstReadAndKeptAfter) {
    auto bundle = BookBundle();
    ASSERT_TRUE(bundle);
    auto album = bundle->LoadAsset<Album>("Album.asset");
    ASSERT_TRUE(album);
    ASSERT_EQ(album->Pages.size(), static_cast<size_t>(PAGES + 1));
    for (const auto& page : album->Pages) {
        EXPECT_FALSE(page.IsLoaded()) << page.Guid();
        EXPECT_TRUE(page);  // naming a page is not decoding it
    }
    const TextAsset* first = album->Pages[0].get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetBytes().front(), 'a');
    for (int page = 1; page < PAGES; ++page)
        ASSERT_TRUE(album->Pages[static_cast<size_t>(page)].Get());
    AssetLibrary::ReleaseUnused();
    EXPECT_TRUE(album->Pages[0].IsLoaded());
    EXPECT_EQ(album->Pages[0].get(), first);
    EXPECT_EQ(first->GetBytes(), Bytes(PAGE_BYTES, 'a'));
    // A copy shares what was decoded; a page no bundle has stays none.
    std::vector<DeferredAsset<TextAsset>> copy = album->Pages;
    EXPECT_EQ(copy[0].get(), first);
    EXPECT_FALSE(album->Pages[PAGES].Get());
    EXPECT_FALSE(DeferredAsset<TextAsset>());
    album.reset();
    bundle->Unload(true);
}
