#pragma once
// A tabbed form's record tabs: the strip of tabs on a framed pane, placed and
// drawn by the style as Qt's tab widget places and draws its bar and frame.
// The pane has no pages: the record's controls lie over it.
#include <QImage>
#include <QRect>
#include <QStyleOptionTabWidgetFrame>
#include <QWidget>
#include <optional>

class RecordTabStrip;

class RecordTabPane : public QWidget {
  Q_OBJECT

 public:
  explicit RecordTabPane(QWidget* parent);

  RecordTabStrip* Strip() const { return m_strip; }
  // Places the strip and the frame for the strip's tabs as they are now; what
  // of the frame changed is repainted before the next paint.
  void PlaceStrip();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void InitFrameOption(QStyleOptionTabWidgetFrame* option) const;

  // Places the strip and the frame; false while hidden.
  bool Place();
  QStyleOptionTabWidgetFrame FrameOption() const;
  QImage DrawFrame(const QStyleOptionTabWidgetFrame& option) const;
  // Repaints the part of the pane where the frame as it is now differs from
  // the frame last painted.
  void RepaintChangedFrame();

  RecordTabStrip* m_strip;
  QRect m_panel;
  // The frame the pane shows, when known, and its picture once drawn.
  std::optional<QStyleOptionTabWidgetFrame> m_painted;
  QImage m_paintedImage;
};
