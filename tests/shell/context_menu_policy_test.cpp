/*
 * Checks the Linux context menu policy. One part fixes which stock WebKit actions survive
 * filtering. The other fixes which separators survive once the dropped items are gone: in the
 * cases shown, only those standing between two kept items.
 */
#include "app/shell/linux/context_menu_policy.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwell::app {
namespace {

TEST(ContextMenuPolicy, KeepsTheEditingEntriesOnly) {
  // Text editing, input method, emoji and spelling actions stay.
  const std::vector<WebKitContextMenuAction> kept = {
      WEBKIT_CONTEXT_MENU_ACTION_CUT,
      WEBKIT_CONTEXT_MENU_ACTION_COPY,
      WEBKIT_CONTEXT_MENU_ACTION_PASTE,
      WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT,
      WEBKIT_CONTEXT_MENU_ACTION_DELETE,
      WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL,
      WEBKIT_CONTEXT_MENU_ACTION_INPUT_METHODS,
      WEBKIT_CONTEXT_MENU_ACTION_UNICODE,
      WEBKIT_CONTEXT_MENU_ACTION_INSERT_EMOJI,
      WEBKIT_CONTEXT_MENU_ACTION_SPELLING_GUESS,
      WEBKIT_CONTEXT_MENU_ACTION_NO_GUESSES_FOUND,
      WEBKIT_CONTEXT_MENU_ACTION_IGNORE_SPELLING,
      WEBKIT_CONTEXT_MENU_ACTION_LEARN_SPELLING,
      WEBKIT_CONTEXT_MENU_ACTION_IGNORE_GRAMMAR,
  };
  // Navigation, link, image, frame, media, font and inspector actions go, and so do NO_ACTION and
  // CUSTOM.
  const std::vector<WebKitContextMenuAction> dropped = {
      WEBKIT_CONTEXT_MENU_ACTION_NO_ACTION,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK,
      WEBKIT_CONTEXT_MENU_ACTION_COPY_LINK_TO_CLIPBOARD,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK,
      WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_TO_CLIPBOARD,
      WEBKIT_CONTEXT_MENU_ACTION_COPY_IMAGE_URL_TO_CLIPBOARD,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_GO_BACK,
      WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD,
      WEBKIT_CONTEXT_MENU_ACTION_STOP,
      WEBKIT_CONTEXT_MENU_ACTION_RELOAD,
      WEBKIT_CONTEXT_MENU_ACTION_FONT_MENU,
      WEBKIT_CONTEXT_MENU_ACTION_BOLD,
      WEBKIT_CONTEXT_MENU_ACTION_ITALIC,
      WEBKIT_CONTEXT_MENU_ACTION_UNDERLINE,
      WEBKIT_CONTEXT_MENU_ACTION_OUTLINE,
      WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
      WEBKIT_CONTEXT_MENU_ACTION_COPY_VIDEO_LINK_TO_CLIPBOARD,
      WEBKIT_CONTEXT_MENU_ACTION_COPY_AUDIO_LINK_TO_CLIPBOARD,
      WEBKIT_CONTEXT_MENU_ACTION_TOGGLE_MEDIA_CONTROLS,
      WEBKIT_CONTEXT_MENU_ACTION_TOGGLE_MEDIA_LOOP,
      WEBKIT_CONTEXT_MENU_ACTION_ENTER_VIDEO_FULLSCREEN,
      WEBKIT_CONTEXT_MENU_ACTION_MEDIA_PLAY,
      WEBKIT_CONTEXT_MENU_ACTION_MEDIA_PAUSE,
      WEBKIT_CONTEXT_MENU_ACTION_MEDIA_MUTE,
      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK,
      WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK,
      WEBKIT_CONTEXT_MENU_ACTION_CUSTOM,
  };
  // Every stock action is in one of the two lists.
  EXPECT_EQ(kept.size() + dropped.size(),
            static_cast<std::size_t>(WEBKIT_CONTEXT_MENU_ACTION_PASTE_AS_PLAIN_TEXT) + 2);
  // The two lists hold 14 + 33 = 47 actions; each is checked one by one, and the action's value is
  // printed on failure.
  for (const WebKitContextMenuAction action : kept) EXPECT_TRUE(keeps_context_menu_action(action)) << action;
  for (const WebKitContextMenuAction action : dropped)
    EXPECT_FALSE(keeps_context_menu_action(action)) << action;
}

TEST(ContextMenuPolicy, SeparatorsStayOnlyBetweenKeptItems) {
  // Only kSep has the second field set, and that flag is what makes an entry count as a separator
  // in the cases below.
  constexpr ContextMenuEntry kSep{WEBKIT_CONTEXT_MENU_ACTION_NO_ACTION, true};
  constexpr ContextMenuEntry kCut{WEBKIT_CONTEXT_MENU_ACTION_CUT, false};
  constexpr ContextMenuEntry kCopy{WEBKIT_CONTEXT_MENU_ACTION_COPY, false};
  constexpr ContextMenuEntry kAll{WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL, false};
  constexpr ContextMenuEntry kBack{WEBKIT_CONTEXT_MENU_ACTION_GO_BACK, false};
  constexpr ContextMenuEntry kReload{WEBKIT_CONTEXT_MENU_ACTION_RELOAD, false};
  constexpr ContextMenuEntry kInspect{WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT, false};
  struct Case {
    const char* what;
    std::vector<ContextMenuEntry> menu;
    std::vector<bool> keep;
  };
  // The result holds one flag per input entry. In the text field's menu, the separator after
  // Select All goes because only Inspect, which is dropped, follows it. In the doubled case, the
  // leading separator has nothing kept before it. The separator after Cut stays because Copy is
  // the next kept item, and the one after Back goes because one was already kept. The trailing
  // separator has nothing kept after it.
  const std::vector<Case> cases = {
      {"empty", {}, {}},
      {"a page's menu: nothing stays", {kBack, kReload, kSep, kInspect}, {false, false, false, false}},
      {"a text field's menu",
       {kCut, kCopy, kSep, kAll, kSep, kInspect},
       {true, true, true, true, false, false}},
      {"leading and doubled separators",
       {kSep, kCut, kSep, kBack, kSep, kCopy, kSep},
       {false, true, true, false, false, true, false}},
      {"separators around dropped items only",
       {kSep, kBack, kSep, kReload, kSep},
       {false, false, false, false, false}},
      {"a separator between kept items", {kCopy, kSep, kAll}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The whole vector is compared, so a single wrong flag fails the case, and SCOPED_TRACE names
    // which case it was.
    EXPECT_EQ(kept_context_menu_entries(c.menu), c.keep);
  }
}

}  // namespace
}  // namespace tarnwell::app
