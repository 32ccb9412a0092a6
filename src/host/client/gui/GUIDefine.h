/*
 * Gives the names and units that handles and widgets share. Kinds and events are thin wrappers
 * round a host name, kept as two types so that one can't be passed for the other. A kind serves
 * twice: `Handle` takes the constant as a template argument, and `as` hands it to `isKind` at run
 * time. Positions and sizes go to a widget as `Dim`, relative to the parent, while `Rect` brings
 * back absolute pixels.
 */
#pragma once

#include <string_view>

namespace gamelayer::host::client {

/// A kind of widget, by the host's name for it.
struct WidgetKind {
    // Not owned, so the text must outlive the kind; the constants below view string literals. An
    // empty name is what `anyKind` has, so no real kind may use it.
    std::string_view name;
    friend constexpr bool operator==(const WidgetKind&, const WidgetKind&) = default;
};

namespace GUIType {

// `inline` gives each constant one address in the whole program. `Handle` takes its kind by
// reference, so with a copy per source file the same handle would be a different type in each.
inline constexpr WidgetKind Layout{"Layout"};
inline constexpr WidgetKind StaticText{"StaticText"};
inline constexpr WidgetKind StaticImage{"StaticImage"};
inline constexpr WidgetKind Button{"Button"};
inline constexpr WidgetKind GridView{"GridView"};
inline constexpr WidgetKind List{"List"};
inline constexpr WidgetKind ListHorizontal{"ListHorizontal"};
inline constexpr WidgetKind CheckBox{"CheckBox"};
inline constexpr WidgetKind ProgressBar{"ProgressBar"};
inline constexpr WidgetKind RadioButton{"RadioButton"};
inline constexpr WidgetKind TableView{"TableView"};
inline constexpr WidgetKind Animate{"Animate"};
inline constexpr WidgetKind BubbleContain{"BubbleContain"};
inline constexpr WidgetKind Cell{"Cell"};
inline constexpr WidgetKind Edit{"Edit"};
inline constexpr WidgetKind InputBox{"InputBox"};
inline constexpr WidgetKind MultilineEdit{"MultilineEdit"};
inline constexpr WidgetKind PageView{"PageView"};
inline constexpr WidgetKind SceneMap{"SceneMap"};
inline constexpr WidgetKind ScrollablePane{"ScrollablePane"};
inline constexpr WidgetKind ScrollCard{"ScrollCard"};
inline constexpr WidgetKind ScrolledContainer{"ScrolledContainer"};
inline constexpr WidgetKind Slider{"Slider"};
inline constexpr WidgetKind UrlImage{"UrlImage"};
inline constexpr WidgetKind ActorWindow{"ActorWindow"};
inline constexpr WidgetKind EffectViewOfObtainment{"EffectViewOfObtainment"};
inline constexpr WidgetKind ItemStack{"ItemStack"};
inline constexpr WidgetKind ItemSlot{"ItemSlot"};
inline constexpr WidgetKind SlotTable{"SlotTable"};
inline constexpr WidgetKind ScrollableInventory{"ScrollableInventory"};

} // namespace GUIType

/// Something that happens to a window, by the host's name for it.
struct WindowEvent {
    std::string_view name;
    friend constexpr bool operator==(const WindowEvent&, const WindowEvent&) = default;
};

namespace GUIEvent {

inline constexpr WindowEvent TouchDown{"WindowTouchDown"};
inline constexpr WindowEvent TouchMove{"WindowTouchMove"};
inline constexpr WindowEvent TouchUp{"WindowTouchUp"};
// The host's name can't be derived from the constant's: this one and `ActionEnd` don't follow the
// "Window" pattern.
inline constexpr WindowEvent Release{"MotionRelease"};
inline constexpr WindowEvent LongTouchStart{"WindowLongTouchStart"};
inline constexpr WindowEvent LongTouchEnd{"WindowLongTouchEnd"};
inline constexpr WindowEvent TextChanged{"WindowTextChanged"};
inline constexpr WindowEvent Click{"WindowClick"};
inline constexpr WindowEvent DoubleClick{"WindowDoubleClick"};
inline constexpr WindowEvent DragStart{"WindowDragStart"};
inline constexpr WindowEvent Dragging{"WindowDragging"};
inline constexpr WindowEvent DragEnd{"WindowDragEnd"};
inline constexpr WindowEvent ActionEnd{"UIActionEnd"};
inline constexpr WindowEvent ButtonClick{"ButtonClick"};
inline constexpr WindowEvent CheckStateChanged{"CheckStateChanged"};
inline constexpr WindowEvent RadioStateChanged{"RadioStateChanged"};
inline constexpr WindowEvent ScrollCardClick{"ScrollCardClick"};
inline constexpr WindowEvent ScrollMoveStart{"ScrollMoveStart"};
inline constexpr WindowEvent ScrollMoveChange{"ScrollMoveChange"};
inline constexpr WindowEvent ScrollMoveEnd{"ScrollMoveEnd"};
inline constexpr WindowEvent EditTextInput{"EditTextInput"};

} // namespace GUIEvent

enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };
enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2 };
// Starts at 1, unlike the alignments, so a zeroed value is neither orientation.
enum class Orientation { Vertical = 1, Horizontal = 2 };

/// A position or size on one axis: a share of the parent's size, plus pixels.
struct Dim {
    double scale = 0, offset = 0;

    // With scale 0.5 and offset -20, a parent of 400 pixels gives 400 * 0.5 - 20 = 180. Nothing is
    // clamped, so a small parent can give a negative result: 30 gives -5.
    constexpr double within(double parentPixels) const { return parentPixels * scale + offset; }
    friend constexpr bool operator==(const Dim&, const Dim&) = default;
};

/// In pixels of the screen.
struct Rect {
    // Edges, not a size: the width is `right - left`.
    double left = 0, top = 0, right = 0, bottom = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace gamelayer::host::client
