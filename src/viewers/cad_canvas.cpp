#include "viewers/cad_canvas.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

#include "cadmodel/drawing_geometry.h"
#include "viewers/layer_colors.h"

namespace kelvo::standin {

using cadmodel::Drawing;
using cadmodel::Entity;
using cadmodel::EntityKind;
using cadmodel::Extents;
using cadmodel::Point3;
using cadmodel::Vertex;

// One entity as the canvas paints it, in world coordinates.
struct CanvasShape {
  std::u16string handle;
  EntityKind kind = EntityKind::Point;
  QColor color;
  QPolygonF outline;  // lines, curves and polylines
  QRectF bounds;      // in plan, for culling
  QPointF at;         // a point; a circle's centre; a text's anchor
  double radius = 0;  // a circle
  // texts
  QString text;
  double height = 0;
  double widthFactor = 1;
  double rotation = 0;  // radians
  int horizontal = 0;
  int vertical = 0;
  QPointF second;  // an aligned or fitted text's second point
};

namespace {

constexpr double kDragPixels = 4;
const QColor kBackground(0x21, 0x28, 0x30);
const QColor kHighlight(0x7f, 0xc8, 0xff);

QPointF Plan(Point3 p) {
  return {p.x, p.y};
}

CanvasShape ShapeOf(const Entity& e, const Drawing& drawing) {
  CanvasShape s;
  s.handle = e.handle;
  s.kind = e.kind;
  s.color = EntityColor(e, drawing);
  switch (e.kind) {
    case EntityKind::Point:
    case EntityKind::BlockReference:
      s.at = Plan(e.start);
      s.bounds = QRectF(s.at, QSizeF(0, 0));
      return s;
    case EntityKind::Circle:
      s.at = Plan(e.center);
      s.radius = e.radius;
      s.bounds = QRectF(s.at - QPointF(e.radius, e.radius), QSizeF(2 * e.radius, 2 * e.radius));
      return s;
    case EntityKind::Text:
    case EntityKind::MText: {
      s.text = QString::fromStdU16String(e.text);
      s.height = e.height;
      s.widthFactor = e.widthFactor > 0 ? e.widthFactor : 1;
      s.rotation = e.rotation;
      s.horizontal = e.kind == EntityKind::MText ? 0 : e.horizontal;
      s.vertical = e.kind == EntityKind::MText ? 3 : e.vertical;
      const bool leftBaseline = s.horizontal == 0 && s.vertical == 0;
      const bool twoPoints = s.horizontal == 3 || s.horizontal == 5;
      s.at = Plan(leftBaseline || twoPoints || e.kind == EntityKind::MText ? e.start : e.end);
      s.second = Plan(e.end);
      break;
    }
    default:
      break;
  }
  const auto outline = OutlineOf(e);
  s.outline.reserve(static_cast<int>(outline.size()));
  for (const auto& p : outline) s.outline.append(Plan(p));
  s.bounds = s.outline.boundingRect();
  if (e.kind == EntityKind::Text || e.kind == EntityKind::MText) s.outline.clear();  // painted as text
  return s;
}

bool Touches(const QRectF& visible, const QRectF& bounds) {
  return bounds.right() >= visible.left() && bounds.left() <= visible.right() &&
         bounds.bottom() >= visible.top() && bounds.top() <= visible.bottom();
}

}  // namespace

CadCanvas::CadCanvas(const Drawing& drawing, QWidget* parent) : QWidget(parent), drawing_(drawing) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
  setMinimumSize(200, 150);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

CadCanvas::~CadCanvas() = default;

void CadCanvas::SetView(Point3 center, double height) {
  if (!(height > 0) || !std::isfinite(height) || !std::isfinite(center.x) || !std::isfinite(center.y)) return;
  center_ = center;
  height_ = height;
  update();
}

void CadCanvas::ZoomExtents() {
  BringShapesUpToDate();
  // Points have empty boxes, which a rectangle union would pass over.
  double left = 0, right = 0, bottom = 0, top = 0;
  bool any = false;
  for (const auto& s : shapes_) {
    const QRectF b = s.bounds;
    left = any ? std::min(left, b.left()) : b.left();
    right = any ? std::max(right, b.right()) : b.right();
    bottom = any ? std::min(bottom, b.top()) : b.top();
    top = any ? std::max(top, b.bottom()) : b.bottom();
    any = true;
  }
  if (!any) return;
  const QRectF all(QPointF(left, bottom), QPointF(right, top));
  const double aspect = height() > 0 ? static_cast<double>(width()) / height() : 1;
  double h = std::max(all.height(), all.width() / aspect) * 1.1;
  if (!(h > 0)) h = 10;
  SetView({all.center().x(), all.center().y(), 0}, h);
}

double CadCanvas::WorldPerPixel() const {
  return height_ / std::max(1, height());
}

QPointF CadCanvas::ToScreen(Point3 world) const {
  const double s = 1 / WorldPerPixel();
  return {width() / 2.0 + (world.x - center_.x) * s, height() / 2.0 - (world.y - center_.y) * s};
}

Point3 CadCanvas::ToWorld(QPointF screen) const {
  const double k = WorldPerPixel();
  return {center_.x + (screen.x() - width() / 2.0) * k, center_.y - (screen.y() - height() / 2.0) * k, 0};
}

void CadCanvas::SetMode(Mode mode, bool snapIntersection) {
  mode_ = mode;
  snapIntersection_ = snapIntersection;
  windowFirst_.reset();
  pressAt_.reset();
  snapMarker_.reset();
  update();
}

void CadCanvas::SetHighlighted(std::unordered_set<std::u16string> handles) {
  highlighted_ = std::move(handles);
  update();
}

void CadCanvas::MarkDirty() {
  dirty_ = true;
  update();
}

void CadCanvas::MarkAdded() {
  update();
}

void CadCanvas::BringShapesUpToDate() {
  if (dirty_) {
    shapes_.clear();
    built_ = 0;
    dirty_ = false;
  }
  const auto& entities = drawing_.entities();
  if (built_ > entities.size()) {  // entities went without a word: start again
    shapes_.clear();
    built_ = 0;
  }
  shapes_.reserve(entities.size());
  for (; built_ < entities.size(); ++built_) shapes_.push_back(ShapeOf(entities[built_], drawing_));
}

void CadCanvas::resizeEvent(QResizeEvent*) {
  // The view keeps its height in drawing units; a pixel now covers another distance.
  emit viewChangedByUser();
  update();
}

void CadCanvas::paintEvent(QPaintEvent*) {
  BringShapesUpToDate();
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  painter.setRenderHint(QPainter::Antialiasing, true);

  const Point3 a = ToWorld(QPointF(0, 0)), b = ToWorld(QPointF(width(), height()));
  const QRectF visible = QRectF(QPointF(a.x, b.y), QPointF(b.x, a.y)).normalized();
  for (const auto& s : shapes_) {
    if (!Touches(visible, s.bounds)) continue;
    PaintShape(painter, s, highlighted_.count(s.handle) > 0);
  }

  painter.resetTransform();
  if (snapMarker_) {
    const QPointF m = ToScreen(*snapMarker_);
    painter.setPen(QPen(QColor(255, 220, 0), 2));
    painter.drawLine(m + QPointF(-6, -6), m + QPointF(6, 6));
    painter.drawLine(m + QPointF(-6, 6), m + QPointF(6, -6));
  }
  // The selection window follows the mouse from its first corner.
  std::optional<QPointF> first;
  if (windowFirst_) first = ToScreen(*windowFirst_);
  if (!first && mode_ == Mode::Selection && pressAt_ && QLineF(*pressAt_, mouseAt_).length() > kDragPixels)
    first = pressAt_;
  if (first) {
    const bool crossing = mouseAt_.x() < first->x();
    const QColor edge = crossing ? QColor(120, 220, 120) : QColor(120, 160, 255);
    QPen pen(edge, 1, crossing ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(pen);
    QColor fill = edge;
    fill.setAlpha(40);
    painter.setBrush(fill);
    painter.drawRect(QRectF(*first, mouseAt_).normalized());
    painter.setBrush(Qt::NoBrush);
  }
}

void CadCanvas::PaintShape(QPainter& painter, const CanvasShape& s, bool highlighted) const {
  const QColor color = highlighted ? kHighlight : s.color;
  if (s.kind == EntityKind::Text || s.kind == EntityKind::MText) {
    painter.setPen(color);
    PaintText(painter, s);
    return;
  }
  const double pixel = WorldPerPixel();
  if (s.kind != EntityKind::Point && std::max(s.bounds.width(), std::abs(s.bounds.height())) < 2 * pixel) {
    painter.setPen(color);  // smaller than the eye can tell apart: a dot
    painter.drawPoint(ToScreen({s.bounds.center().x(), s.bounds.center().y(), 0}));
    return;
  }
  if (s.kind == EntityKind::Circle) {
    painter.setPen(QPen(color, highlighted ? 2 : 1, highlighted ? Qt::DashLine : Qt::SolidLine));
    const double r = s.radius / pixel;
    painter.drawEllipse(ToScreen({s.at.x(), s.at.y(), 0}), r, r);
    return;
  }
  if (s.outline.isEmpty()) {  // a point: a small cross that stays visible at any zoom
    const QPointF p = ToScreen({s.at.x(), s.at.y(), 0});
    painter.setPen(QPen(color, highlighted ? 2 : 1));
    painter.drawLine(p + QPointF(-3, 0), p + QPointF(3, 0));
    painter.drawLine(p + QPointF(0, -3), p + QPointF(0, 3));
    return;
  }
  QPolygonF screen;
  screen.reserve(s.outline.size());
  for (const auto& p : s.outline) screen.append(ToScreen({p.x(), p.y(), 0}));
  painter.setPen(QPen(color, highlighted ? 2 : 1, highlighted ? Qt::DashLine : Qt::SolidLine));
  painter.drawPolyline(screen);
}

void CadCanvas::PaintText(QPainter& painter, const CanvasShape& s) const {
  const double pixels = s.height / WorldPerPixel();  // the height of a capital letter
  if (pixels < 2 || pixels > 4000 || s.text.isEmpty()) return;
  QFont font = this->font();
  font.setPixelSize(100);
  const double capRatio = std::max(0.4, QFontMetricsF(font).capHeight() / 100);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels / capRatio))));
  const QFontMetricsF metrics(font);
  const double cap = metrics.capHeight();
  double width = metrics.horizontalAdvance(s.text);
  double stretch = s.widthFactor;
  double rotation = s.rotation;
  double dx = 0;
  if (s.horizontal == 3 || s.horizontal == 5) {  // aligned or fitted between its two points
    const QPointF d = s.second - s.at;
    const double span = std::hypot(d.x(), d.y()) / WorldPerPixel();
    if (span > 0 && width > 0) {
      stretch = span / width;
      rotation = std::atan2(d.y(), d.x());
    }
  } else if (s.horizontal == 1 || s.horizontal == 4) {
    dx = -width * stretch / 2;
  } else if (s.horizontal == 2) {
    dx = -width * stretch;
  }
  double baseline = 0;  // screen y of the baseline below the anchor (down is positive)
  if (s.vertical == 1) baseline = -metrics.descent();
  if (s.vertical == 2 || s.horizontal == 4) baseline = cap / 2;
  if (s.vertical == 3) baseline = cap;
  painter.save();
  painter.setFont(font);
  painter.translate(ToScreen({s.at.x(), s.at.y(), 0}));
  painter.rotate(-rotation * 180 / std::numbers::pi);
  painter.translate(dx, baseline);
  painter.scale(stretch, 1);
  if (s.kind == EntityKind::MText) {
    const QStringList lines = s.text.split(u'\n');
    for (qsizetype k = 0; k < lines.size(); ++k)
      painter.drawText(QPointF(0, static_cast<double>(k) * pixels * cadmodel::kMTextLineSpacing), lines[k]);
  } else {
    painter.drawText(QPointF(0, 0), s.text);
  }
  painter.restore();
}

void CadCanvas::mousePressEvent(QMouseEvent* event) {
  mouseAt_ = event->position();
  if (event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && mode_ == Mode::Idle)) {
    panFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
  }
  if (event->button() == Qt::LeftButton && mode_ != Mode::Idle) pressAt_ = event->position();
  setFocus(Qt::MouseFocusReason);
}

void CadCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  if (panFrom_) {
    const QPointF d = at - *panFrom_;
    const double k = WorldPerPixel();
    center_.x -= d.x() * k;
    center_.y += d.y() * k;
    panFrom_ = at;
    emit viewChangedByUser();
  }
  mouseAt_ = at;
  if (mode_ == Mode::Point && snapIntersection_) UpdateSnapMarker(at);
  update();
}

void CadCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF at = event->position();
  mouseAt_ = at;
  if (event->button() == Qt::RightButton) {
    emit rightClicked();
    return;
  }
  if (panFrom_ && (event->button() == Qt::MiddleButton || mode_ == Mode::Idle)) {
    panFrom_.reset();
    setCursor(Qt::CrossCursor);
  }
  if (event->button() != Qt::LeftButton || !pressAt_) return;
  removing_ = event->modifiers().testFlag(Qt::ShiftModifier);
  const QPointF from = *pressAt_;
  pressAt_.reset();
  if (mode_ == Mode::Selection && !windowFirst_ && QLineF(from, at).length() > kDragPixels) {
    emit windowChosen(ToWorld(from), ToWorld(at), at.x() < from.x());
    update();
    return;
  }
  LeftClick(at);
}

void CadCanvas::LeftClick(QPointF at) {
  const Point3 world = ToWorld(at);
  const double tolerance = kPickPixels * WorldPerPixel();
  switch (mode_) {
    case Mode::Idle:
      return;
    case Mode::Point:
      emit pointClicked(world);
      return;
    case Mode::Entity:
      if (const Entity* e = EntityAt(drawing_, world, tolerance))
        emit entityClicked(QString::fromStdU16String(e->handle), world);
      else
        emit nothingClicked(world);
      return;
    case Mode::Selection:
      if (windowFirst_) {
        const Point3 first = *windowFirst_;
        const bool crossing = at.x() < ToScreen(first).x();
        windowFirst_.reset();
        emit windowChosen(first, world, crossing);
      } else if (const Entity* e = EntityAt(drawing_, world, tolerance)) {
        emit entityClicked(QString::fromStdU16String(e->handle), world);
      } else {
        windowFirst_ = world;
      }
      update();
      return;
  }
}

void CadCanvas::UpdateSnapMarker(QPointF at) {
  snapMarker_ = NearestIntersection(drawing_, ToWorld(at), 2 * kPickPixels * WorldPerPixel());
}

void CadCanvas::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit enterPressed();
      return;
    case Qt::Key_Escape:
      windowFirst_.reset();
      update();
      emit escapePressed();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void CadCanvas::wheelEvent(QWheelEvent* event) {
  const double steps = event->angleDelta().y() / 120.0;
  if (steps == 0) return;
  const QPointF at = event->position();
  const Point3 anchor = ToWorld(at);
  const double newHeight = height_ * std::pow(1.25, -steps);
  if (!(newHeight > 1e-9) || !(newHeight < 1e12)) return;
  height_ = newHeight;
  // The point under the cursor stays under it.
  const Point3 moved = ToWorld(at);
  center_.x += anchor.x - moved.x;
  center_.y += anchor.y - moved.y;
  emit viewChangedByUser();
  update();
}

}  // namespace kelvo::standin
