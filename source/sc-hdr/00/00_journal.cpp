/*
 * Runs a slide-in journal overlay with a task list and a browser for saved screen pictures, built
 * from pages of overlay items. journalInit builds three pages: a frame page that is always shown,
 * a task page and a picture page. addTask and addScreenShot grow the task and picture pages as
 * notifications arrive, and both store their counts in variables so a loaded game can rebuild
 * them. A "virtual page" number picks either the task page or one picture: it equals mTaskPage for
 * the tasks and runs from mShotPage upward for the pictures. Once the journal is opened, a frame
 * timer calls ON_TIME each frame, which hit-tests the buttons, animates their glow and slides the
 * overlay in or out.
 */
#include "00_journal.h"
#include "00_journal_codes.h"

#include "Log.h"
#include "common/MenuGlow.h"
#include "Trace.h"
#include "Utils.h"
#include "ScriptObject.h"

namespace
{
// The layout is drawn on a 1024 x 768 screen; OGRE's relative metrics are
// fractions of the screen.
float px(double x)
{
    // Example: px(512) gives 0.5, and py(384) gives 0.5.
    return static_cast<float>(x / 1024.0);
}
float py(double y)
{
    return static_cast<float>(y / 768.0);
}

// Items with two names address the child element pan2 inside pan1; items with one name pass
// nullptr, so the overlay calls act on pan1 itself.
const char* childOf(const __Item& item)
{
    return item.numNames == 2 ? item.pan2.c_str() : nullptr;
}

// Appends n to the prefix through strAddInt with a width argument of 2; the item names and
// variable keys below are all built this way.
String twoDigits(const char* prefix, int n)
{
    String text = prefix;
    CVirtualScript::strAddInt(n, text, 2);
    return text;
}

// The variable key under which task slot n keeps its string id, so that restoreTasks can replay
// it.
String taskKey(int n)
{
    return twoDigits("journal_task_", n) + "_str";
}
} // namespace

// ---------------------------------------------------------------------------
// Requests, tasks and pictures

void sc_00_journal::ON_CREATE()
{
    // Order matters: journalInit must build the pages before tasks are restored into the task
    // page, and the picture names must exist before mLastShotVirt is computed from their count.
    TQ_TRACE(" ON_CREATE()");
    getConfigF("journal_task_text_char_height", mTaskCharHeight);
    mFader = CVirtualScript::findObjectHandle("00_fader");
    journalInit();
    // journalInit leaves the overlay visible, so it is hidden here until a request opens it.
    overlaySetVisible(mOverlayName.c_str(), nullptr, nullptr, false);
    restoreScreenShots();
    if (getConfigI("load_from_save"))
        restoreTasks();
    else
        setVarI("journal_task_num", 0);
    // With no pictures, mLastShotVirt comes out as mFirstShotVirt - 1, so the picture range is
    // empty.
    mTaskVirt = mTaskPage;
    mFirstShotVirt = mShotPage;
    mLastShotVirt = mFirstShotVirt + static_cast<int>(mShotNames.size()) - 1;
    // One pass places the overlay at its start position before the first timer tick.
    journalProcess();
}

// Tears down every item overlay, walking both the pages and their items from last to first.
void sc_00_journal::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    // Children before the frame: the frame takes every element under it, so
    // destroying it first would leave the later calls nothing to find.
    for (int p = static_cast<int>(mPages.size()) - 1; p >= 0; --p)
        for (int i = static_cast<int>(mPages[p].items.size()) - 1; i >= 0; --i)
        {
            const __Item& item = mPages[p].items[i];
            overlayDestroy(item.ov.c_str(), item.pan1.c_str(), childOf(item));
        }
}

// Requester and code are kept so that journalOnHide can notify the same object with the same code
// once the journal slides away.
void sc_00_journal::ON_NOTIFY(int code, OBJECT_HANDLE who)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE who)");
    if (code >= JournalCode::kOpenFirst && code <= JournalCode::kOpenLast)
    {
        mRequester = who;
        mRequestCode = code;
        journalShow();
    }
    // Any code above kAddTask carries a string id: kAddTask + 12 adds a task whose text is string
    // 12.
    if (code > JournalCode::kAddTask)
        addTask(code - JournalCode::kAddTask);
    if (code == JournalCode::kTakeShot)
        addScreenShot();
}

// Opens on the last picture viewed if the picture tab was the last one used, else on the task
// page, then starts the slide in.
void sc_00_journal::journalShow()
{
    TQ_TRACE(" journalShow()");
    const int shot = getVarI("journal_cur_shot");
    // A picture index from another profile or a deleted file list opens the
    // tasks instead of a picture that is not there.
    if (getVarI("journal_cur_page_shot") != 0 && shot >= 0 && shot < static_cast<int>(mShotNames.size()))
        journalSetVirtPage(mFirstShotVirt + shot);
    else
        journalSetVirtPage(mTaskVirt);
    overlaySetVisible(mOverlayName.c_str(), nullptr, nullptr, true);
    // The frame timer starts only when none is held, so a second open request does not start a
    // second timer.
    if (!mTimer)
        mTimer = ScriptObject::startFrameTimer(getOwner());
    // State 1 drives the fade in journalProcess toward the shown end; the close button sets 3.
    mAnimState = 1;
}

// Called from journalProcess when the slide-out fade ends: stops the per-frame ticks, answers the
// requester and frees the texture of the picture on show.
void sc_00_journal::journalOnHide()
{
    TQ_TRACE(" journalOnHide()");
    ScriptObject::stopFrameTimer(getOwner(), mTimer);
    sendNotify(mRequester, getOwner(), mRequestCode);
    overlaySetVisible(mOverlayName.c_str(), nullptr, nullptr, false);
    unload();
}

// Appends task s as a new text line on the task page and strikes through the task before it, which
// counts as done once a newer task arrives.
void sc_00_journal::addTask(int s)
{
    TQ_TRACE(" addTask(int s)");
    if (mTaskCount >= kMaxTasks)
    {
        Log::print("\nWARNING: journal: task %d not added, the page holds %d tasks", s, kMaxTasks);
        return;
    }
    // Rows are 48 px apart from 116 px down: task 2 sits at py(212), about 0.276.
    const int n = mTaskCount;
    setVarI(taskKey(n), s);
    const char* ov = mOverlayName.c_str();
    const char* border = mBorderName.c_str();
    const float y = py(48.0 * n + 116.0);
    // Items added while another page is shown are hidden at once, so they do not appear over that
    // page.
    const bool shown = mCurPage == mTaskPage;

    if (n > 0 && !mTaskLined[n - 1])
    {
        // The task before is done: a line through its text.
        const String text = twoDigits("JournalTaskText_", n - 1);
        float width = 0.0f;
        overlayGetCaptionWidth(ov, border, text.c_str(), width);
        // The line sits half a character height below the top of the row, across the text's
        // measured width.
        const float lineY = py(48.0 * (n - 1) + 116.0) + mTaskCharHeight / 2.0f;
        const int line = addPicToPage(mTaskPage, ov, border, twoDigits("JournalTaskLine_", n - 1).c_str(),
                                      "00_journal_line", 0.0625f, lineY, width, py(3.0), 100);
        if (line >= 0 && !shown)
            setItemVisible(mTaskPage, line, 0);
        mTaskLined[n - 1] = true;
    }

    const int item = addTextToPage2(mTaskPage, ov, border, twoDigits("JournalTaskText_", n).c_str(), 0.0625f, y,
                                    0.05f, 0.05f, 200);
    if (item >= 0)
    {
        const __Item& text = mPages[mTaskPage].items[item];
        itemSetText(text, s);
        setTextParam(text, 0.0f, 0.0f, 0.0f, mTaskCharHeight);
        if (!shown)
            setItemVisible(mTaskPage, item, 0);
    }
    // Each slot gets its flag at the moment it is added, so mTaskLined[n - 1] always exists when
    // the next task checks it.
    mTaskLined.push_back(false);
    ++mTaskCount;
    // The count is saved after each add; it and the keys written above are what restoreTasks reads
    // back.
    setVarI("journal_task_num", mTaskCount);
}

// Replays the saved tasks in order; since each add strikes the one before, every task but the last
// ends up lined, as in play.
void sc_00_journal::restoreTasks()
{
    TQ_TRACE(" restoreTasks()");
    const int n = getVarI("journal_task_num");
    for (int i = 0; i < n; ++i)
        addTask(getVarI(taskKey(i)));
}

// The file name carries the picture index and the CurSave config value, so each save slot keeps
// its own set of files.
String sc_00_journal::screenShotName(int index)
{
    TQ_TRACE(" screenShotName(int index)");
    return twoDigits("screen_shot_", index) + twoDigits("_user_", getConfigI("CurSave")) + ".jpg";
}

// Saves the current view of the fader's render target to a new file and makes it the picture the
// journal opens on.
void sc_00_journal::addScreenShot()
{
    TQ_TRACE(" addScreenShot()");
    // The new picture takes the next free index: with two pictures stored, it is index 2 and
    // screen_num becomes 3.
    const int count = static_cast<int>(mShotNames.size());
    if (count >= kMaxShots)
    {
        Log::print("\nWARNING: journal: picture not taken, the journal holds %d", kMaxShots);
        return;
    }
    const String name = screenShotName(count);
    // Only the current room's objects: each room draws under its own bit.
    rttSaveToFile("00_fader_rtt", Utils::GetWStringFromString(name), roomVisibilityMask(getVarI("cur_room")));
    mShotNames.push_back(name);
    const int now = count + 1;
    setVarI("screen_num", now);
    // Pointing the current picture at the newest and flagging the picture tab makes the next
    // journalShow open on this picture.
    setVarI("journal_cur_shot", now - 1);
    setVarI("journal_cur_page_shot", 1);
    mLastShotVirt = mShotPage + now - 1;
}

// Rebuilds only the list of file names from the stored count; the files themselves are not checked
// here.
void sc_00_journal::restoreScreenShots()
{
    TQ_TRACE(" restoreScreenShots()");
    mShotNames.clear();
    int n = getVarI("screen_num");
    if (n > kMaxShots)
    {
        Log::print("\nWARNING: journal: %d pictures stored, the journal keeps %d", n, kMaxShots);
        n = kMaxShots;
    }
    for (int i = 0; i < n; ++i)
        mShotNames.push_back(screenShotName(i));
}

// ---------------------------------------------------------------------------
// Pages, items and layout

int sc_00_journal::addPage()
{
    // Returns the new page index, or -1 when kMaxPages pages exist already.
    TQ_TRACE(" addPage()");
    if (static_cast<int>(mPages.size()) >= kMaxPages)
    {
        Log::print("\nWARNING: journal: no page added, it holds %d", kMaxPages);
        return -1;
    }
    mPages.emplace_back();
    // Reserving kMaxItems means adds up to the item limit never reallocate the page's item vector.
    mPages.back().items.reserve(kMaxItems);
    return static_cast<int>(mPages.size()) - 1;
}

// Records an item on a page and creates its overlay element, either from a template or as a plain
// panel with a material; returns the item index or -1 on a bad page or a full page.
int sc_00_journal::addItemToPage(int page, const char* ov, const char* pan1, const char* pan2, int ttype,
                                 const char* temp, const char* type, const char* mat, float x, float y, float sx,
                                 float sy, int zorder)
{
    TQ_TRACE(" addItemToPage(...)");
    if (page < 0 || page >= static_cast<int>(mPages.size()) ||
        static_cast<int>(mPages[page].items.size()) >= kMaxItems)
    {
        Log::print("\nWARNING: journal: item [%s] not added to page %d", pan2 ? pan2 : (pan1 ? pan1 : ""), page);
        return -1;
    }
    __Item item;
    // Null names become empty strings so that the stored item never holds a null pointer.
    item.numNames = pan2 ? 2 : 1;
    item.ov = ov ? ov : "";
    item.pan1 = pan1 ? pan1 : "";
    item.pan2 = pan2 ? pan2 : "";
    item.mat = mat ? mat : "";
    // ttype, as set by the callers below, is 0 for a border, 1 for a text, 2 for a button and 3
    // for a picture; only buttons react to the cursor in itemProcess.
    item.ttype = ttype;
    item.pos = vec3(x, y, 0.0f);
    item.size = vec3(sx, sy, 0.0f);
    const Ogre::Vector2 position(x, y), size(sx, sy);
    if (temp)
        overlayCreateFromTemplate(ov, temp, pan1, pan2, &position, &size, zorder, type);
    else
        overlayCreatePanel(ov, pan1, pan2, mat, &position, &size, zorder);
    mPages[page].items.push_back(item);
    return static_cast<int>(mPages[page].items.size()) - 1;
}

// Adds to the last page; with no pages at all the index is -1 and addItemToPage rejects the item.
int sc_00_journal::addItem(const char* ov, const char* pan1, const char* pan2, int ttype, const char* temp,
                           const char* type, const char* mat, float x, float y, float sx, float sy, int zorder)
{
    TQ_TRACE(" addItem(const char* ov, const char* pan1, const char* pan2, int ttype, const char* temp, const char* type, const char* mat, float x, float y, float sx, float sy, int zorder)");
    return addItemToPage(static_cast<int>(mPages.size()) - 1, ov, pan1, pan2, ttype, temp, type, mat, x, y, sx, sy,
                         zorder);
}

void sc_00_journal::addBorder(const char* ov, const char* pan1, const char* pan2, float x, float y, float sx,
                              float sy, int zorder)
{
    TQ_TRACE(" addBorder(const char* ov, const char* pan1, const char* pan2, float x, float y, float sx, float sy, int zorder)");
    addItem(ov, pan1, pan2, 0, "MenuBorderPanel", "BorderPanel", nullptr, x, y, sx, sy, zorder);
}

// func chooses the action in itemPress: 0 and 1 step through the pictures, 2 closes, 3 and 4 open
// the picture and task tabs.
int sc_00_journal::addButton(const char* ov, const char* pan1, const char* pan2, const char* mat, float x, float y,
                             float sx, float sy, int func, int zorder)
{
    TQ_TRACE(" addButton(const char* ov, const char* pan1, const char* pan2, const char* mat, float x, float y, float sx, float sy, int func, int zorder)");
    const int item = addItem(ov, pan1, pan2, 2, nullptr, nullptr, mat, x, y, sx, sy, zorder);
    // The button was added to the last page, so mPages.back() is the page that holds the new
    // index.
    if (item >= 0)
        mPages.back().items[item].func = func;
    return item;
}

int sc_00_journal::addTextToPage(int page, const char* ov, const char* pan1, const char* pan2, float x, float y,
                                 float sx, float sy, int zorder)
{
    TQ_TRACE(" addTextToPage(int page, const char* ov, const char* pan1, const char* pan2, float x, float y, float sx, float sy, int zorder)");
    return addItemToPage(page, ov, pan1, pan2, 1, "CounterComment", "TextArea", nullptr, x, y, sx, sy, zorder);
}

// Same as addTextToPage but built from the left-aligned text template, used for the task lines.
int sc_00_journal::addTextToPage2(int page, const char* ov, const char* pan1, const char* pan2, float x, float y,
                                  float sx, float sy, int zorder)
{
    TQ_TRACE(" addTextToPage2(int page, const char* ov, const char* pan1, const char* pan2, float x, float y, float sx, float sy, int zorder)");
    return addItemToPage(page, ov, pan1, pan2, 1, "CounterCommentLeft", "TextArea", nullptr, x, y, sx, sy, zorder);
}

int sc_00_journal::addText(const char* ov, const char* pan1, const char* pan2, float x, float y, float sx, float sy,
                           int zorder)
{
    TQ_TRACE(" addText(const char* ov, const char* pan1, const char* pan2, float x, float y, float sx, float sy, int zorder)");
    return addTextToPage(static_cast<int>(mPages.size()) - 1, ov, pan1, pan2, x, y, sx, sy, zorder);
}

int sc_00_journal::addPicToPage(int page, const char* ov, const char* pan1, const char* pan2, const char* mat,
                                float x, float y, float sx, float sy, int zorder)
{
    TQ_TRACE(" addPicToPage(int page, const char* ov, const char* pan1, const char* pan2, const char* mat, float x, float y, float sx, float sy, int zorder)");
    return addItemToPage(page, ov, pan1, pan2, 3, nullptr, nullptr, mat, x, y, sx, sy, zorder);
}

int sc_00_journal::addPic(const char* ov, const char* pan1, const char* pan2, const char* mat, float x, float y,
                          float sx, float sy, int zorder)
{
    TQ_TRACE(" addPic(const char* ov, const char* pan1, const char* pan2, const char* mat, float x, float y, float sx, float sy, int zorder)");
    return addPicToPage(static_cast<int>(mPages.size()) - 1, ov, pan1, pan2, mat, x, y, sx, sy, zorder);
}

void sc_00_journal::itemSetText(const __Item& item, int str)
{
    TQ_TRACE(" itemSetText(const __Item& item, int str)");
    overlaySetCaption(item.ov.c_str(), item.pan1.c_str(), childOf(item), str, -1, -1, nullptr);
}

// page is shown as a number: for the second of three pictures it is 2 and the total appended last
// is 3.
void sc_00_journal::setText(const __Item& item, int page)
{
    TQ_TRACE(" setText(const __Item& item, int page)");
    // "Picture 2 of 3": every piece is a text of the string table, the two
    // numbers the texts under their ids.
    itemSetText(item, 75);
    const char* o = item.ov.c_str();
    const char* e = item.pan1.c_str();
    const char* c = childOf(item);
    overlayAppendTextById(o, e, c, page);
    overlayAppendTextById(o, e, c, 76);
    overlayAppendTextById(o, e, c, static_cast<int>(mShotNames.size()));
}

// Top and bottom colours are set alike, so the text has one flat colour at full alpha.
void sc_00_journal::setTextParam(const __Item& item, float r, float g, float b, float height)
{
    TQ_TRACE(" setTextParam(const __Item& item, float r, float g, float b, float height)");
    const char* o = item.ov.c_str();
    const char* e = item.pan1.c_str();
    const char* c = childOf(item);
    overlaySetColourBottom(o, e, c, r, g, b, 1.0f);
    overlaySetColourTop(o, e, c, r, g, b, 1.0f);
    overlaySetCharHeight(o, e, c, height);
}

// Widens or shrinks the hit area of the last item added, in layout pixels: on a tab at px(-50)
// with width 256, setZone(72, 16, -72, -40) makes x from 22 to 134 px and y from 12 to 84 px
// react, relative to the overlay.
void sc_00_journal::setZone(int px_, int py_, int sx, int sy)
{
    TQ_TRACE(" setZone(int px_, int py_, int sx, int sy)");
    if (mPages.empty() || mPages.back().items.empty())
        return;
    __Item& item = mPages.back().items.back();
    item.zoneOffset = vec3(px(px_), py(py_), 0.0f);
    item.zoneSizeChange = vec3(px(sx), py(sy), 0.0f);
}

// Out-of-range indices are ignored, so a -1 from a failed add can be passed here without harm.
void sc_00_journal::setItemVisible(int page, int item, int visible)
{
    TQ_TRACE(" setItemVisible(int page, int item, int visible)");
    if (page < 0 || page >= static_cast<int>(mPages.size()) || item < 0 ||
        item >= static_cast<int>(mPages[page].items.size()))
        return;
    const __Item& it = mPages[page].items[item];
    overlaySetVisible(it.ov.c_str(), it.pan1.c_str(), childOf(it), visible != 0);
}

// Resets all state and builds the three pages; the frame page must be added first, because
// journalProcess and journalSetPage treat page 0 as always shown.
void sc_00_journal::journalInit()
{
    TQ_TRACE(" journalInit()");
    mW = 830;
    mH = 644;
    mShotNames.clear();
    mCurPage = 0;
    mAnim = 0.0f;
    mPages.clear();
    mTaskCount = 0;
    mTaskLined.clear();
    // The resting offset of the overlay; mHiddenOffset is added to it at the hidden end of the
    // slide, lifting it 0.95 of the screen.
    mRest = vec3(px(97), py(62), 0.0f);
    mHiddenOffset = vec3(0.0f, -0.95f, 0.0f);
    // The same fade state the close button sets, so the journal starts on the hidden side.
    mAnimState = 3;
    mOverlayName = "JournalOverlay";
    mBorderName = "JournalBorder";
    const char* ov = mOverlayName.c_str();
    const char* b = mBorderName.c_str();
    const int W = mW, H = mH;

    // The frame page: the frame with its close button and the two tabs.
    mFramePage = addPage();
    addBorder(ov, b, nullptr, 0.0f, 0.0f, px(W), py(H), 200);
    addButton(ov, b, "JournalExit", "00_journal_exit", px(W - 128), py(0), px(128), py(128), 2);
    mTaskTab = addButton(ov, b, "JournalTask", "00_journal_task", px(-50), py(-4), px(256), py(128), 4);
    setZone(72, 16, -72, -40);
    // Each label is two texts: journalInit colours the first black and 2 px right and down of the
    // second, which is white.
    mTaskLabel1 = addText(ov, b, "JournalTaskText1", px(84), py(38), 0.1f, 0.1f);
    mTaskLabel2 = addText(ov, b, "JournalTaskText2", px(82), py(36), 0.1f, 0.1f);
    mShotTab = addButton(ov, b, "JournalShot", "00_journal_shot", px(84), py(-4), px(256), py(128), 3);
    setZone(72, 16, -72, -40);
    mShotLabel1 = addText(ov, b, "JournalShotText1", px(214), py(38), 0.1f, 0.1f);
    mShotLabel2 = addText(ov, b, "JournalShotText2", px(212), py(36), 0.1f, 0.1f);

    // The task page fills as tasks come.
    mTaskPage = addPage();

    // The picture page: one panel that shows the picture on show, its
    // caption and the two arrows.
    mShotPage = addPage();
    // The caption panels and arrows are laid out around the frame's middle, W / 2 = 415 px.
    const int half = W / 2;
    addPic(ov, b, "JournalPagePanelLeft", "00_journal_page_panel_left", px(half - 112), py(H - 88), px(64), py(64),
           100);
    addPic(ov, b, "JournalPagePanelRight", "00_journal_page_panel_right", px(half + 48), py(H - 88), px(64), py(64),
           100);
    addPic(ov, b, "JournalPagePanelCenter", "00_journal_page_panel_center", px(half - 48), py(H - 88), px(96),
           py(64), 100);
    // Half the frame width as a screen fraction: 830 / 2048, about 0.405.
    const float textX = static_cast<float>(W / 1024.0 / 2.0);
    const float textY = py(H - 56);
    mPageText1 = addText(ov, b, "JournalPageText", textX, textY, 0.1f, 0.1f);
    mPageText2 = addText(ov, b, "JournalPageText2", textX - 0.001f, textY - 0.001f, 0.1f, 0.1f);
    addButton(ov, b, "JournalPageLeft", "00_journal_page_left", px(0), py(H - 128), px(128), py(128), 0);
    addButton(ov, b, "JournalPageRight", "00_journal_page_right", px(W - 128), py(H - 128), px(128), py(128), 1);
    addPic(ov, b, "JournalScreenShot", "00_screen_shot_00", px(42), py(42), px(W - 84), py(H - 84), 100);

    overlaySetVisible(ov, nullptr, nullptr, true);
    overlaySetVisible("JournalOverlay2", nullptr, nullptr, true);
    const std::vector<__Item>& frame = mPages[mFramePage].items;
    const std::vector<__Item>& shots = mPages[mShotPage].items;
    // Same black under white pairing as the tab labels, offset by 0.001.
    setTextParam(shots[mPageText1], 0.0f, 0.0f, 0.0f, 0.035f);
    setTextParam(shots[mPageText2], 1.0f, 1.0f, 1.0f, 0.035f);
    float size = 0.045f;
    getConfigF("journal_task_char_size", size);
    itemSetText(frame[mTaskLabel1], 204);
    setTextParam(frame[mTaskLabel1], 0.0f, 0.0f, 0.0f, size);
    itemSetText(frame[mTaskLabel2], 204);
    setTextParam(frame[mTaskLabel2], 1.0f, 1.0f, 1.0f, size);
    // size is set again before the second read, so the task label height cannot carry over to the
    // picture labels.
    size = 0.045f;
    getConfigF("journal_shot_char_size", size);
    itemSetText(frame[mShotLabel1], 205);
    setTextParam(frame[mShotLabel1], 0.0f, 0.0f, 0.0f, size);
    itemSetText(frame[mShotLabel2], 205);
    setTextParam(frame[mShotLabel2], 1.0f, 1.0f, 1.0f, size);
    overlaySetUV(ov, b, "JournalScreenShot", 139.0f / 1024.0f, 104.0f / 1024.0f, 884.0f / 1024.0f,
                 663.0f / 1024.0f);
}

// ---------------------------------------------------------------------------
// Page switching, buttons and the slide

void sc_00_journal::ON_TIME()
{
    // The old button state is kept before reading the new one so that itemProcess can detect a
    // press as an up-to-down change; without input both stay equal and no press is seen.
    TQ_TRACE(" ON_TIME()");
    mLButtonPrev = mLButton;
    mFrameSec = ScriptObject::frameSeconds();
    if (const CInputState* input = CVirtualScript::getInput())
    {
        mLButton = input->mLeftDown ? 1 : 0;
        mCursorX = input->mCursorX;
        mCursorY = input->mCursorY;
    }
    journalProcess();
}

// Updates the frame page and the current page only, advances the slide and moves the overlay to
// its new position.
void sc_00_journal::journalProcess()
{
    TQ_TRACE(" journalProcess()");
    for (int p = 0; p < static_cast<int>(mPages.size()); ++p)
    {
        if (p != 0 && p != mCurPage)
            continue;
        for (size_t i = 0; i < mPages[p].items.size(); ++i)
            itemProcess(mPages[p].items[i]);
    }
    // The slide in and out is the menus' four-state fade, a second each way.
    if (MenuGlow::fadeStepTo(mAnimState, mAnim, 1.0f, 1.0f, mFrameSec, MenuGlow::Bound::Passed,
                             MenuGlow::Bound::Passed) == 0)
        journalOnHide();
    // mAnim 1 places the overlay at rest and 0 at the hidden offset; cubeFunc bends the path
    // between them.
    interp(mRest, mHiddenOffset, mPos, cubeFunc(mAnim));
    overlaySetPosition(mOverlayName.c_str(), mBorderName.c_str(), nullptr, mPos.x, mPos.y);
}

// Every item is reset to state 3 each frame; only buttons go on to hit-test, glow and react to
// clicks.
void sc_00_journal::itemProcess(__Item& item)
{
    TQ_TRACE(" itemProcess(__Item& item)");
    item.highlightState = 3;
    if (item.ttype != 2)
        return;
    // The bounds are the overlay position plus the item's position and size, adjusted by the zone
    // set through setZone.
    const bool over = mCursorX > mPos.x + item.pos.x + item.zoneOffset.x &&
                      mCursorX < mPos.x + item.pos.x + item.size.x + item.zoneSizeChange.x &&
                      mCursorY > mPos.y + item.pos.y + item.zoneOffset.y &&
                      mCursorY < mPos.y + item.pos.y + item.size.y + item.zoneSizeChange.y;
    if (over)
        item.highlightState = 1;
    if (!mLButtonPrev && mLButton && over)
        itemPress(item);
    // The glow fades at three times the speed of the slide, and its value scales the button
    // material's colour channels.
    MenuGlow::fadeStepTo(item.highlightState, item.highlight, 3.0f, 1.0f, mFrameSec, MenuGlow::Bound::Passed,
                         MenuGlow::Bound::Passed);
    materialSetColour2(item.mat, 1, item.highlight, item.highlight, item.highlight, 1);
}

// Performs a button's action by its func code; the arrows wrap around the picture range.
void sc_00_journal::itemPress(__Item& item)
{
    TQ_TRACE(" itemPress(__Item& item)");
    const int cur = mCurVirtPage;
    const int func = item.func;
    if (func == 0)
    {
        // Example with pictures from virtual page 2 to 4: left from 2 goes to 4, right from 4 goes
        // back to 2.
        if (cur > mFirstShotVirt)
            journalSetVirtPage(cur - 1);
        else if (cur == mFirstShotVirt)
            journalSetVirtPage(mLastShotVirt);
    }
    if (func == 1)
    {
        if (cur < mLastShotVirt)
            journalSetVirtPage(cur + 1);
        else if (cur == mLastShotVirt)
            journalSetVirtPage(mFirstShotVirt);
    }
    if (func == 4)
    {
        journalSetVirtPage(mTaskVirt);
        setVarI("journal_cur_page_shot", 0);
    }
    // The picture tab does nothing while no picture exists; a stale stored index falls back to the
    // first picture.
    if (func == 3 && !mShotNames.empty())
    {
        const int shot = getVarI("journal_cur_shot");
        journalSetVirtPage(mFirstShotVirt + (shot >= 0 && shot < static_cast<int>(mShotNames.size()) ? shot : 0));
        setVarI("journal_cur_page_shot", 1);
    }
    if (func == 2)
        mAnimState = 3;
}

// unload runs before mCurVirtPage changes, so it frees the texture of the picture being left.
void sc_00_journal::journalSetVirtPage(int virt_page)
{
    TQ_TRACE(" journalSetVirtPage(int virt_page)");
    unload();
    mCurVirtPage = virt_page;
    // n is the picture index: with mFirstShotVirt 2, virtual page 3 shows picture 1, captioned as
    // number 2.
    const int n = virt_page - mFirstShotVirt;
    if (virt_page >= mFirstShotVirt && n < static_cast<int>(mShotNames.size()))
    {
        // The single picture panel's material is pointed at the file for picture n instead of
        // making one panel per picture.
        materialSetTexturePassUnit("00_screen_shot_00", 0, 0, mShotNames[n]);
        setText(mPages[mShotPage].items[mPageText1], n + 1);
        setText(mPages[mShotPage].items[mPageText2], n + 1);
        journalSetPage(mShotPage);
        setVarI("journal_cur_shot", n);
    }
    if (virt_page == mTaskVirt)
        journalSetPage(mTaskPage);
}

// Shows page 0 and the chosen page, hides all others, and sets the tab textures so the open tab
// looks pressed.
void sc_00_journal::journalSetPage(int page)
{
    TQ_TRACE(" journalSetPage(int page)");
    mCurPage = page;
    for (int p = 0; p < static_cast<int>(mPages.size()); ++p)
        for (const __Item& item : mPages[p].items)
            overlaySetVisible(item.ov.c_str(), item.pan1.c_str(), childOf(item), p == 0 || p == page);
    const bool tasks = page == mTaskPage;
    materialSetTexturePassUnit("00_journal_task", 0, 0, tasks ? "00_journal_button_down.tga" : "00_journal_button.tga");
    materialSetTexturePassUnit("00_journal_shot", 0, 0, tasks ? "00_journal_button.tga" : "00_journal_button_down.tga");
    // The picture tab and its labels stay hidden until at least one picture exists.
    const int shots = mShotNames.empty() ? 0 : 1;
    setItemVisible(mFramePage, mShotTab, shots);
    setItemVisible(mFramePage, mShotLabel1, shots);
    setItemVisible(mFramePage, mShotLabel2, shots);
}

// Frees the file texture of the picture on show; the index works from mShotPage because ON_CREATE
// sets mFirstShotVirt equal to it.
void sc_00_journal::unload()
{
    TQ_TRACE(" unload()");
    const int n = mCurVirtPage - mShotPage;
    if (mCurPage == mShotPage && n >= 0 && n < static_cast<int>(mShotNames.size()))
        textureUnload(mShotNames[n]);
}

// A cubic easing curve: f(0) = 0 and f(1) is about 0.9999, while f(0.5) is about 1.10, so the
// slide passes its resting point and settles back.
float sc_00_journal::cubeFunc(float x)
{
    TQ_TRACE(" cubeFunc(float x)");
    const double d = x;
    return static_cast<float>(2.9444 * d * d * d - 6.8167 * d * d + 4.8722 * d);
}

// Places c at s plus (1 - a) of h on x and y and leaves z alone: with a = 1.10 the y offset is
// -0.1 times -0.95, so the overlay sits 0.095 below rest.
void sc_00_journal::interp(const vec3& s, const vec3& h, vec3& c, float a)
{
    TQ_TRACE(" interp(const vec3& s, const vec3& h, vec3& c, float a)");
    c.x = s.x + (1.0f - a) * h.x;
    c.y = s.y + (1.0f - a) * h.y;
}
