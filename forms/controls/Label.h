#pragma once
// A label whose caption keeps the exact text the program wrote (CR LF included).
// A self-sizing label fits its caption and keeps its right edge, so in a
// right-to-left window it grows to the left. A label reads in its own reading order
// (the window's), also when its caption has no letters to tell the toolkit one.

#include <QLabel>

#include <memory>

class QTextLayout;

namespace forms {

class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool selectable READ selectable WRITE setSelectable)

public:
    explicit Label(QWidget* parent = nullptr);
    ~Label() override;

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);

    // A selectable label lets the mouse select its text for copying (its context menu,
    // or Ctrl+C through the window), yet never takes the focus.
    bool selectable() const { return textInteractionFlags() & Qt::TextSelectableByMouse; }
    void setSelectable(bool on);
    // Puts the selected text on the clipboard; false when nothing is selected.
    bool copySelection() const;
    // Puts the whole caption on the clipboard, its lines as the label shows them; false
    // when it is empty.
    bool copyCaption();

    // Bold sets the bold weight; regular clears it (the other style bits stay).
    bool isBold() const { return font().bold(); }
    void setBold(bool on);

signals:
    // The program wrote the caption (setCaption), also with the text it held.
    void captionWritten();
    // The whole caption went to the clipboard (copyCaption).
    void captionCopied();

public:
    // Self-sizing starts once the window's stored layout is in place and scaled and the
    // window is first shown, so the label is measured once, with its final font, and a
    // hidden window measures nothing.
    void startFitting();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The menu of a selectable text: copy the selection, select all.
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showSelectionInActiveColours();
    QSize captionSize() const;
    void fitToCaption();
    int textFlags() const;
    bool drawsItsOwnCaption() const;
    const QTextLayout& ownCaptionLayout() const;

    // The caption's one layout, measured and drawn, while caption, font and order stay.
    mutable std::unique_ptr<QTextLayout> captionLayout_;

    QString caption_;
    bool autoSize_ = true;
    bool fitting_ = false;
};

} // namespace forms
