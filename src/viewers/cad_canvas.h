#pragma once
// The drawing area of the stand-in CAD's window: paints the drawing in layer colours and turns the
// mouse into what a person does in a CAD: pan (middle drag, or left drag while nothing is asked),
// zoom (wheel, about the cursor), and the answers to prompts: a point by a click, an entity by a
// click, a selection window by two corners (left to right: window, right to left: crossing).

#include <QWidget>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "cadmodel/drawing.h"

namespace kelvo::standin {

struct CanvasShape;

class CadCanvas : public QWidget {
  Q_OBJECT

 public:
  // What a left click means.
  enum class Mode { Idle, Point, Entity, Selection };

  explicit CadCanvas(const cadmodel::Drawing& drawing, QWidget* parent = nullptr);
  ~CadCanvas() override;

  // ---- The view: the world point at the centre and the world height of the window.
  cadmodel::Point3 viewCenter() const { return center_; }
  double viewHeight() const { return height_; }
  void SetView(cadmodel::Point3 center, double height);
  void ZoomExtents();
  QPointF ToScreen(cadmodel::Point3 world) const;
  cadmodel::Point3 ToWorld(QPointF screen) const;
  double WorldPerPixel() const;

  // ---- The prompt being answered
  void SetMode(Mode mode, bool snapIntersection = false);
  Mode mode() const { return mode_; }
  // Shift was held at the click that chose entities: they leave the selection.
  bool removing() const { return removing_; }
  // Entities drawn as selected.
  void SetHighlighted(std::unordered_set<std::u16string> handles);
  // The drawing changed: shapes are rebuilt at the next paint.
  void MarkDirty();
  // Entities were appended: only they are added at the next paint (a plot adds many at once).
  void MarkAdded();

  // How far from the cursor a click still hits an entity, in pixels.
  static constexpr double kPickPixels = 5;

 signals:
  void viewChangedByUser();
  void pointClicked(cadmodel::Point3 world);                   // Point mode
  void entityClicked(QString handle, cadmodel::Point3 world);  // Entity and Selection modes
  void nothingClicked(cadmodel::Point3 world);                 // Entity mode, a click beside everything
  void windowChosen(cadmodel::Point3 first, cadmodel::Point3 second, bool crossing);  // Selection mode
  void rightClicked();
  void enterPressed();
  void escapePressed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BringShapesUpToDate();
  void PaintShape(QPainter& painter, const CanvasShape& shape, bool highlighted) const;
  void PaintText(QPainter& painter, const CanvasShape& shape) const;
  void LeftClick(QPointF at);
  void UpdateSnapMarker(QPointF at);

  const cadmodel::Drawing& drawing_;
  std::vector<CanvasShape> shapes_;
  bool dirty_ = true;
  size_t built_ = 0;  // entities that have their shape
  std::unordered_set<std::u16string> highlighted_;

  cadmodel::Point3 center_{0, 0, 0};
  double height_ = 100;
  Mode mode_ = Mode::Idle;
  bool snapIntersection_ = false;
  std::optional<cadmodel::Point3> snapMarker_;

  // Mouse state
  std::optional<QPointF> panFrom_;
  std::optional<QPointF> pressAt_;               // a left press that may become a click or a drag
  std::optional<cadmodel::Point3> windowFirst_;  // first corner of a selection window
  QPointF mouseAt_;
  bool removing_ = false;
};

}  // namespace kelvo::standin
