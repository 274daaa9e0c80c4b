// A thousand drawings of a document with every kind of element leave the GDI objects and the heap
// as they found them. Wine's GetGuiResources reports no GDI objects at all, so a ledger of the
// calls that make and release them keeps the count; the heap is counted by replacing the global
// allocation functions in this test program. The 32-bit unit-test program links other tests beside
// these, some with threads of their own, so only the allocations of a thread that asks for a count
// are counted, and only while it asks.
#include "tests/hypertext/drawing_probe.h"
#include "tests/hypertext/gdi_ledger.h"
#include "tests/hypertext/test_bitmap.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// No thread has the identifier 0.
std::atomic<DWORD> CountedThread{0};
std::atomic<long> LiveAllocations{0};

bool Counted() {
    return CountedThread.load(std::memory_order_relaxed) == ::GetCurrentThreadId();
}

// Counts the allocations of the thread that makes it, while it lives.
class AllocationCount {
public:
    AllocationCount() : Start(LiveAllocations) { CountedThread = ::GetCurrentThreadId(); }
    ~AllocationCount() { CountedThread = 0; }
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

    // Allocations made and not yet released since it was made.
    long Live() const { return LiveAllocations - Start; }

private:
    const long Start;
};

} // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size != 0 ? size : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    if (Counted())
        ++LiveAllocations;
    return p;
}

void operator delete(void* p) noexcept {
    if (p != nullptr) {
        if (Counted())
            --LiveAllocations;
        std::free(p);
    }
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace {

DWORD WINAPI AllocateAString(LPVOID made) {
    *static_cast<std::string**>(made) = new std::string(100, 'y');
    return 0;
}

DWORD WINAPI ReleaseTheString(LPVOID made) {
    delete *static_cast<std::string**>(made);
    return 0;
}

// A thread of Windows' own, since std::thread allocates its state on the thread that starts it.
void RunOnAnotherThread(LPTHREAD_START_ROUTINE work, void* argument) {
    HANDLE thread = ::CreateThread(nullptr, 0, work, argument, 0, nullptr);
    ASSERT_TRUE(thread);
    ::WaitForSingleObject(thread, INFINITE);
    ::CloseHandle(thread);
}

TEST(Resources, TheAllocationCounterSeesThisThreadsAllocationsOnly) {
    const AllocationCount count;
    auto* probe = new std::string(100, 'x');
    EXPECT_GT(count.Live(), 0);
    delete probe;
    EXPECT_EQ(count.Live(), 0);
    std::string* elsewhere = nullptr;
    RunOnAnotherThread(AllocateAString, &elsewhere);
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(count.Live(), 0) << "another thread's allocation was counted";
    RunOnAnotherThread(ReleaseTheString, &elsewhere);
}

TEST(Resources, AThousandDrawingsGiveBackWhatTheyTake) {
    const TempFile picture(BitmapFile(BandedWidth, BandedHeight, BandedColor));
    const TempFile broken(std::vector<BYTE>{'B', 'M', 1, 2, 3});
    const std::string markup =
        "Text <B>bold <I>italic</I></B> <U>u</U> <S>s</S> x<SUP>2</SUP> y<SUB>3</SUB><BR>"
        "<FONT FACE=Arial SIZE=+2 COLOR=#FF0000 BGCOLOR=#00FF00>font</FONT><TAB>&amp;&copy;&bad;"
        "<A HREF=x>link <B>bold</B></A> </I></FONT><BR><IMG SRC=\"" +
        picture.Path() + "\" SUBX=10 WIDTH=30> <IMG SRC=\"" + broken.Path() +
        "\"> <IMG SRC=#none> <IMG SRC=\"\"> <P><OL><LI>tail";
    WinHyperText document(markup);
    document.AreaWidth = 200;
    const std::size_t fonts = RecordDrawing(document).FontsCreated.size();
    Canvas canvas(300, 200, RGB(255, 255, 255));
    const HGDIOBJ font = ::GetCurrentObject(canvas.Dc(), OBJ_FONT);
    document.Draw(canvas.Dc(), {0, 0}); // the lists keep their blocks from here on
    std::size_t perDrawing = 0;
    {
        const GdiLedger one;
        ASSERT_TRUE(one.Complete());
        document.Draw(canvas.Dc(), {0, 0});
        perDrawing = one.Made();
    }
    EXPECT_GE(perDrawing, fonts + 2) << "the fonts, the picture's bitmap and its memory DC";
    const AllocationCount heap;
    const GdiLedger gdi;
    for (int i = 0; i < 1000; ++i)
        document.Draw(canvas.Dc(), {0, 0});
    EXPECT_EQ(heap.Live(), 0);
    EXPECT_EQ(gdi.Made(), 1000 * perDrawing);
    EXPECT_EQ(gdi.Outstanding(), 0u);
    EXPECT_EQ(::GetCurrentObject(canvas.Dc(), OBJ_FONT), font);
    EXPECT_EQ(document.Links.size(), 1u);
}

// The metafile sees every font the drawing creates, whatever makes it, and its deletion.
TEST(Resources, EveryFontIsDeleted) {
    WinHyperText document("<B>a<I>b<SUP>c<A HREF=x>d</B></FONT>e<FONT SIZE=3>f");
    const Recording drawn = RecordDrawing(document);
    EXPECT_EQ(drawn.FontsCreated.size(), 6u);
    EXPECT_EQ(drawn.FontsLeftUndeleted, 0);
}

} // namespace
