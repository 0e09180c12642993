#pragma once
// The base of the program's windows: a fixed dialog frame laid out from a stored layout;
// its stored position; the showing, key-down and system-command events; its key commands;
// and the topmost band. The scaling is Scaling's, the key path KeyRouter's, the system
// commands SystemCommands', where a window opens is Placement's, and what differs between
// display platforms is DisplayPlatform's.

#include "forms/application/Event.h"
#include "forms/window/KeyRouter.h"
#include "forms/window/SystemCommands.h"
#include "forms/window/VirtualKey.h"

#include <QFont>
#include <QKeySequence>
#include <QPoint>
#include <QWidget>

#include <cstdint>

namespace forms {

class Button;
class Label;
class ToggleButton;

class Form : public QWidget {
    Q_OBJECT
    // The stored layout: font, font height and geometry at the design resolution, in any
    // order.
    Q_PROPERTY(QFont layoutFont READ layoutFont WRITE setLayoutFont)
    Q_PROPERTY(int designDpi READ designDpi WRITE setDesignDpi)
    Q_PROPERTY(int designTextHeight READ designTextHeight WRITE setDesignTextHeight)
    Q_PROPERTY(int fontPixelHeight READ fontPixelHeight WRITE setFontPixelHeight)
    Q_PROPERTY(QPoint storedPosition READ storedPosition WRITE setStoredPosition)
    Q_PROPERTY(bool contextHelpButton READ contextHelpButton WRITE setContextHelpButton)
    // What a screen reader calls the window.
    Q_PROPERTY(AccessibleRole accessibleRole READ accessibleRole WRITE setAccessibleRole)

public:
    // When the window is first shown. Every field lays its text out again whenever its font
    // changes, so a window shown as the program starts takes its layout's font as the layout
    // arrives, before its controls exist; one created hidden and opened on demand takes its
    // font, and its scaling, as it is first shown, and nothing is laid out in its font
    // before it is needed.
    enum class Opening { AtStart, OnDemand };

    // The program's main window is a frame; the layout marks a secondary window as a dialog.
    enum class AccessibleRole { Frame, Dialog };
    Q_ENUM(AccessibleRole)

    explicit Form(QWidget* parent = nullptr, Opening opening = Opening::AtStart);

    NotifyEvent onShow;
    KeyEvent onKeyDown;
    // System commands: the title bar's help button on every platform that has one, and on
    // Windows every command of the title bar and the system menu.
    SysCommandEvent onSysCommand;

    const QFont& layoutFont() const { return layoutFont_; }
    void setLayoutFont(const QFont& font);
    int designDpi() const { return designDpi_; }
    void setDesignDpi(int dpi);
    int designTextHeight() const { return designTextHeight_; }
    void setDesignTextHeight(int height) { designTextHeight_ = height; }
    int fontPixelHeight() const { return fontPixelHeight_; }
    void setFontPixelHeight(int height);

    // Scales the stored layout to the screen, once: the font to the screen's resolution,
    // then the geometry by the font's text height. A window opened at start does it as its
    // layout is loaded, one opened on demand as it is first shown; call it sooner where the
    // final size is needed before that (placing the window beside another).
    void fitToScreen();

    QPoint storedPosition() const { return storedPosition_; }
    void setStoredPosition(QPoint position) { storedPosition_ = position; }
    bool contextHelpButton() const { return contextHelpButton_; }
    void setContextHelpButton(bool on) { contextHelpButton_ = on; }
    AccessibleRole accessibleRole() const { return accessibleRole_; }
    void setAccessibleRole(AccessibleRole role) { accessibleRole_ = role; }

    // A caller's placement (Placement.h), which takes the place of the stored position.
    void placeAt(QPoint position);

    // The button that Enter presses when no push button has the focus, or nullptr.
    Button* defaultButton() const;

    // Moves the window into or out of the topmost band without moving, resizing
    // or activating it.
    void setStaysOnTop(bool on);
    bool staysOnTop() const;
    // False where the display system gives a program no way into the topmost band
    // (native Wayland).
    static bool canStayOnTop();

    // The layout is fitted to the screen and the labels fit their captions as the window
    // is first shown; the native window's exact placement follows the first showing.
    void setVisible(bool visible) override;

    // Sends the window a key-down, synchronously, as the platform would.
    void sendKeyDown(int qtKey);

protected:
    // Key commands. A window registers every one of its own in one list, beside the window
    // (its addKeyCommands()); F1 alone is read in the key-down handler, as the window's
    // behaviour requires. A registered command runs when its keys are pressed anywhere in
    // the window, a dropped-down list included, before the key-down handler and the
    // focused control see them (KeyRouter).
    void addKeyCommand(const QKeySequence& keys, std::function<void()> command);
    // A command that may decline the key (false), which then goes on to the control.
    void addKeyCommandUnlessDeclined(const QKeySequence& keys, std::function<bool()> command);
    // Copies a label's selection; declines when the focused field has a selection of its
    // own (the field then copies it) or no label has one. Labels never take the focus, so
    // their Ctrl+C is a command of the window.
    bool copyLabelSelection() const;
    // Keys for what the mouse alone would reach, each said in the control's accessible
    // description: Ctrl+Shift+C copies a result label whole, and announces what it copied;
    // Ctrl+T clicks a toggle. No field's editing uses either key.
    void addCopyWholeKey(Label& label);
    void addToggleKey(ToggleButton& toggle);

    // Call once the stored layout is loaded: fixes the frame, fits a window opened at start
    // to the screen, moves the window to its stored position and puts the focus on the
    // first control of the tab order.
    void layoutLoaded();

    void showEvent(QShowEvent* event) override;
    // Key presses for the window's own controls arrive here first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void applyLayoutFont();
    void pressForEnter();
    bool isInOwnDroppedDownList(QObject* watched) const;

    Opening opening_;
    QFont layoutFont_;
    int designDpi_ = 96;
    int designTextHeight_ = 0;
    int fontPixelHeight_ = 0;
    QPoint storedPosition_;
    bool contextHelpButton_ = false;
    AccessibleRole accessibleRole_ = AccessibleRole::Frame;
    bool placedByCaller_ = false;
    bool fittedToScreen_ = false;
    bool shownBefore_ = false;
    KeyRouter keys_;
    SystemCommands* systemCommands_; // owned as a child
};

} // namespace forms
