/*
 * Finds layout faults in a live Qt window by comparing what each control needs to draw with the
 * room it has, and returns them as lines of text. DefectosVisibles collects the visible controls,
 * measures their texts through Mide, hands charts, grids, pictures and scrolled controls to checks
 * of their own, and then looks for overlapping siblings; TextosIlegibles judges contrast instead.
 * RecorrePaginas and RecorreOpciones bring the window into one state after another and run the
 * caller's check in each, while Posiciones and Movidos compare two snapshots of the layout. The
 * checks read current geometry and visibility, so the window must be shown and laid out before
 * they run.
 */
#include "Maquetacion.h"

#include <QAbstractAxis>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>

namespace pruebas {

namespace {

// Builds the path from the inside out and stops at the first control that has an object name: an
// unnamed QLabel inside "panel" gives "panel/QLabel", while "panel" itself gives just "panel".
// Unnamed levels show their class, and Qt's own "qt_" levels are skipped. Asked for the window
// itself, it returns an empty string.
std::string Nombre(const QWidget* w, const QWidget* ventana) {
  std::string s;
  for (const QWidget* p = w; p && p != ventana; p = p->parentWidget()) {
    if (p->objectName().startsWith("qt_")) continue;
    const std::string n =
        p->objectName().isEmpty() ? std::string(p->metaObject()->className()) : p->objectName().toStdString();
    s = s.empty() ? n : n + "/" + s;
    if (!p->objectName().isEmpty()) break;  // a named control names its place well enough
  }
  return s;
}

std::string Rect(const QRect& r) {
  return QString("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Controls a Qt widget builds inside itself (the edit of a combo, the cells of a
// grid, the bar of a tab control): they are the widget's business, not the window's.
bool Interno(const QWidget* w, const QWidget* ventana) {
  // The walk starts at the parent, so a grid or combo is still judged itself and just its insides
  // are passed over. It stops at the window, so whatever holds the window has no say.
  for (const QWidget* a = w->parentWidget(); a && a != ventana; a = a->parentWidget())
    if (qobject_cast<const QAbstractItemView*>(a) || qobject_cast<const QTextEdit*>(a) ||
        qobject_cast<const QPlainTextEdit*>(a) || qobject_cast<const QComboBox*>(a) ||
        qobject_cast<const QAbstractSpinBox*>(a) || qobject_cast<const QTabBar*>(a) ||
        qobject_cast<const QCalendarWidget*>(a))
      return true;
  // The viewport and bars of a scrolled control.
  if (const auto* s = qobject_cast<const QAbstractScrollArea*>(w->parentWidget()))
    if (w == s->viewport() || w->objectName().startsWith("qt_")) return true;
  if (w->objectName().startsWith("qt_scrollarea")) return true;
  return false;
}

// The scrolled content of a scroll area may be larger than what shows of it.
bool ContenidoDesplazable(const QWidget* w) {
  // A scroll area's content hangs from the viewport, and the viewport from the area, so the area
  // is the grandparent. DefectosVisibles uses this to exempt such content from the check against
  // its parent's edges.
  const QWidget* p = w->parentWidget();
  return p && p->parentWidget() && qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) &&
         static_cast<const QAbstractScrollArea*>(p->parentWidget())->viewport() == p;
}

// Gives a caption as it is drawn, without its mnemonic marks. The doubled "&&" is a literal
// ampersand and is parked under a control character first, or the removal would take it too: "&A
// && B" becomes "A & B".
QString SinAtajo(QString t) {
  t.replace("&&", QChar(0x1));
  t.remove('&');
  t.replace(QChar(0x1), "&");
  return t;
}

// The widest line decides: horizontalAdvance takes a string as one line, so a caption with line
// breaks is split before it is measured.
int Ancho(const QFontMetrics& fm, const QString& t) {
  int m = 0;
  for (const QString& l : t.split('\n')) m = std::max(m, fm.horizontalAdvance(l));
  return m;
}

// The text a control shows and the room it has for it; room < 0 means nothing to measure.
struct Medida {
  QString texto;
  int necesario = 0, disponible = -1;
  // Height and width are judged separately. A measure may fill one pair and leave the other room
  // at -1, which switches that check off in DefectosVisibles.
  int alto = 0, altoDisponible = -1;
};

Medida MideEtiqueta(const QLabel& l) {
  Medida m;
  // A label with a picture is left to DefectosImagen; the empty measure returned here has no room
  // set, so no text check runs on it.
  if (l.text().isEmpty() || !l.pixmap().isNull()) return m;
  // contentsRect leaves out the frame but not the label's own margin, which is taken off here on
  // all four sides.
  QRect cr = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
  const bool rico = l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text()));
  m.texto = l.text();
  if (rico) {
    // Font metrics would count the tags as letters, so rich text is laid out in a document of its
    // own. With wrapping, the width is fixed and the resulting height is judged; without it, the
    // ideal width is.
    QTextDocument d;
    d.setDefaultFont(l.font());
    // The label's margin is already off the rectangle, and a document's default margin would be
    // counted on top of it.
    d.setDocumentMargin(0);
    d.setHtml(l.text());
    m.texto = d.toPlainText();
    if (l.wordWrap()) {
      d.setTextWidth(cr.width());
      m.alto = static_cast<int>(d.size().height());
      m.altoDisponible = cr.height();
    } else {
      m.necesario = static_cast<int>(d.idealWidth());
      m.disponible = cr.width();
    }
    return m;
  }
  const QFontMetrics fm(l.font());
  if (l.wordWrap()) {
    // The rectangle is far taller than a label, so its width alone decides where the words wrap.
    m.alto = fm.boundingRect(QRect(0, 0, cr.width(), 100000), Qt::TextWordWrap, l.text()).height();
    m.altoDisponible = cr.height();
    // A single word longer than the line is cut even with wrapping.
    for (const QString& p : l.text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      m.necesario = std::max(m.necesario, fm.horizontalAdvance(p));
    m.disponible = cr.width();
  } else {
    m.necesario = Ancho(fm, l.text());
    m.disponible = cr.width();
    // One line break makes two lines, hence the added one.
    m.alto = fm.height() * static_cast<int>(l.text().count('\n') + 1);
    m.altoDisponible = cr.height();
  }
  return m;
}

// The text's room depends on the kind of button, and the style is asked for it where it can tell.
// A button of a kind not handled below keeps its width room at -1 and is judged by height alone.
Medida MideBoton(const QAbstractButton& b) {
  Medida m;
  const QString t = SinAtajo(b.text());
  if (t.isEmpty()) return m;
  m.texto = t;
  const QFontMetrics fm(b.font());
  // An icon shares the row with the caption, so its width and a 4-pixel gap count as needed room.
  m.necesario = Ancho(fm, t) + (b.icon().isNull() ? 0 : b.iconSize().width() + 4);
  m.alto = fm.height();
  QStyleOptionButton o;
  o.initFrom(&b);
  o.text = t;
  o.rect = b.rect();
  QStyle* s = b.style();
  if (qobject_cast<const QCheckBox*>(&b)) {
    // The contents rectangle leaves out the box that is ticked, so this is the caption's share of
    // the width and not the whole control's.
    m.disponible = s->subElementRect(QStyle::SE_CheckBoxContents, &o, &b).width();
  } else if (qobject_cast<const QRadioButton*>(&b)) {
    m.disponible = s->subElementRect(QStyle::SE_RadioButtonContents, &o, &b).width();
  } else if (qobject_cast<const QPushButton*>(&b)) {
    // At its own size the caption sits as the style (or a style sheet's padding) places it;
    // squeezed below that, it must keep a pixel off the frame on each side.
    const int contenido = s->subElementRect(QStyle::SE_PushButtonContents, &o, &b).width();
    m.disponible = b.width() >= b.sizeHint().width() ? contenido : contenido - 2;
  } else if (qobject_cast<const QToolButton*>(&b)) {
    m.disponible = b.width() - 6;
  }
  m.altoDisponible = b.height();
  return m;
}

// Measures the text as displayed, so a masked field is judged by its mask characters. A text
// longer than the field counts as a defect, although the user could scroll it with the cursor.
Medida MideEdicion(const QLineEdit& e) {
  Medida m;
  const QString t = e.displayText();
  if (t.isEmpty()) return m;
  m.texto = t;
  const QFontMetrics fm(e.font());
  QStyleOptionFrame o;
  o.initFrom(&e);
  o.rect = e.rect();
  // initFrom does not fill in the frame width, and the style needs it to work out the contents
  // rectangle. An edit without a frame gives nothing away to one.
  o.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &e) : 0;
  const QRect cr = e.style()->subElementRect(QStyle::SE_LineEditContents, &o, &e).marginsRemoved(e.textMargins());
  m.necesario = fm.horizontalAdvance(t);
  m.disponible = cr.width() - 4;  // the edit keeps two pixels free on each side
  m.alto = fm.height();
  m.altoDisponible = cr.height();
  return m;
}

// Judges the entry now chosen, not the others in the list. The style's edit field is used because
// the arrow and the frame take their part of the control.
Medida MideCombo(const QComboBox& c) {
  Medida m;
  const QString t = c.currentText();
  if (t.isEmpty()) return m;
  m.texto = t;
  const QFontMetrics fm(c.font());
  QStyleOptionComboBox o;
  o.initFrom(&c);
  o.rect = c.rect();
  o.editable = c.isEditable();
  o.currentText = t;
  o.frame = c.hasFrame();
  const QRect campo = c.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, &c);
  m.necesario = fm.horizontalAdvance(t) + (c.itemIcon(c.currentIndex()).isNull() ? 0 : c.iconSize().width() + 4);
  // An editable combo shows its text in a line edit, so it loses the same 4 pixels as in
  // MideEdicion.
  m.disponible = campo.width() - (c.isEditable() ? 4 : 0);
  m.alto = fm.height();
  m.altoDisponible = campo.height();
  return m;
}

// Lets the style place the title, with the check box if there is one, and asks that the title end
// inside the group. The options set below shift where the label falls.
Medida MideGrupo(const QGroupBox& g) {
  Medida m;
  const QString t = SinAtajo(g.title());
  if (t.isEmpty()) return m;
  m.texto = t;
  QStyleOptionGroupBox o;
  o.initFrom(&g);
  o.rect = g.rect();
  o.text = t;
  o.subControls = QStyle::SC_GroupBoxLabel | (g.isCheckable() ? QStyle::SC_GroupBoxCheckBox : QStyle::SC_None);
  o.features = g.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
  const QRect etiqueta = g.style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, &g);
  // QRect::right() is the last pixel inside, so one more gives the width needed: a label at x 10
  // and 80 wide has right() 89 and needs 90.
  m.necesario = etiqueta.right() + 1;
  m.disponible = g.width();
  return m;
}

// Chooses the measure by control type. Any other widget gets a default Medida, whose rooms of -1
// make DefectosVisibles skip both size checks.
Medida Mide(const QWidget& w) {
  if (const auto* l = qobject_cast<const QLabel*>(&w)) return MideEtiqueta(*l);
  if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return MideBoton(*b);
  if (const auto* e = qobject_cast<const QLineEdit*>(&w)) return MideEdicion(*e);
  if (const auto* c = qobject_cast<const QComboBox*>(&w)) return MideCombo(*c);
  if (const auto* g = qobject_cast<const QGroupBox*>(&w)) return MideGrupo(*g);
  return {};
}

// A plain frame drawn around others (a bevel) lies under them by design.
bool Adorno(const QWidget* w) {
  // The class name is compared, not cast, because labels and scroll areas also derive from QFrame
  // and would pass a cast. A frame with children is a container, so it is not exempt.
  return std::string(w->metaObject()->className()) == "QFrame" && w->findChildren<QWidget*>().isEmpty();
}

// Entries drawn on a picture on purpose: a label with no text (a picture, or none yet)
// under a sibling stacked above it and wholly inside it.
bool SobreImagen(const QWidget* imagen, const QWidget* encima) {
  const auto* l = qobject_cast<const QLabel*>(imagen);
  if (!l || !l->text().isEmpty() || !imagen->geometry().contains(encima->geometry())) return false;
  // Qt keeps sibling widgets in stacking order, the topmost last, so a higher index means drawn
  // above. Both widgets must share a parent for the indexes to be comparable.
  const QObjectList& hermanos = imagen->parentWidget()->children();
  return hermanos.indexOf(encima) > hermanos.indexOf(imagen);
}

// The texts a chart draws in its scene (title, legend, axes, bar values), each with
// the rectangle of its letters in scene coordinates and the room its clipping parents leave it.
struct TextoGrafico {
  QString texto;
  QRectF letras, sitio;
  // Keeps legend entries apart from the other texts, so that a title worded like a series is not
  // taken as shown because the legend shows it.
  bool leyenda = false;
};

std::vector<TextoGrafico> TextosGrafico(const QChartView& v) {
  std::vector<TextoGrafico> t;
  const QLegend* leyenda = v.chart() ? v.chart()->legend() : nullptr;
  // What of the scene the view shows.
  const QRectF vista = v.mapToScene(v.viewport()->rect()).boundingRect();
  for (const QGraphicsItem* i : v.scene()->items()) {
    // Graphics items do not derive from QObject, hence dynamic_cast. Hidden and blank texts draw
    // nothing and are left out.
    const auto* x = dynamic_cast<const QGraphicsTextItem*>(i);
    if (!x || !x->isVisible() || x->toPlainText().trimmed().isEmpty()) continue;
    const qreal m = x->document()->documentMargin();
    TextoGrafico g;
    g.texto = x->toPlainText();
    // A line's own letters, without the room above and below them; a longer text's lines.
    QRectF letras = x->boundingRect().adjusted(m, m, -m, -m);
    const QTextLayout* capa = x->document()->firstBlock().layout();
    if (x->document()->blockCount() == 1 && capa && capa->lineCount() == 1) {
      const QTextLine linea = capa->lineAt(0);
      // tightBoundingRect is relative to the baseline, so it is moved down by the margin and the
      // ascent: with a margin of 4 and an ascent of 12, letters whose top is -9 start at y 7.
      // Using the full line height instead would report overlaps between texts whose letters do
      // not touch.
      letras = QFontMetricsF(x->font()).tightBoundingRect(g.texto).translated(m + linea.x(), m + linea.ascent());
    }
    // Axis titles may be rotated, so the letters go through the item's whole transform; the result
    // is the upright rectangle around them.
    g.letras = x->sceneTransform().mapRect(letras);
    g.sitio = vista;
    // Clipping parents can nest, so the room shrinks at every one on the way up.
    for (const QGraphicsItem* a = x->parentItem(); a; a = a->parentItem())
      if (a->flags() & QGraphicsItem::ItemClipsChildrenToShape) g.sitio &= a->sceneBoundingRect();
    g.leyenda = leyenda && leyenda->isAncestorOf(x);
    t.push_back(g);
  }
  return t;
}

// Rounds outwards to whole pixels, so the rectangle in a message covers the one measured.
std::string Rect(const QRectF& r) { return Rect(r.toAlignedRect()); }

// Chart titles and labels may hold markup, while TextosGrafico collects plain text. Both sides
// must be in the same form before they are compared.
QString TextoPlano(const QString& t) {
  if (!Qt::mightBeRichText(t)) return t;
  QTextDocument d;
  d.setHtml(t);
  return d.toPlainText();
}

// A chart's texts: each whole (a legend or title the chart elided is cut), inside what
// the view shows and clear of the view's buttons, none over another.
void DefectosGrafico(const QChartView& v, const std::string& n, std::vector<std::string>& d) {
  if (!v.chart() || !v.scene()) return;
  const std::vector<TextoGrafico> textos = TextosGrafico(v);
  // Looks for the exact text in the scene. An elided title is drawn as another string, so it finds
  // no match and is reported as not shown whole.
  const auto visto = [&](const QString& t, bool leyenda) {
    return std::any_of(textos.begin(), textos.end(),
                       [&](const TextoGrafico& g) { return g.leyenda == leyenda && g.texto == t; });
  };
  const QString titulo = TextoPlano(v.chart()->title());
  if (!titulo.trimmed().isEmpty() && !visto(titulo, false))
    d.push_back(n + " título \"" + titulo.toStdString() + "\" no se ve entero");
  if (v.chart()->legend()->isVisible())
    for (const QLegendMarker* m : v.chart()->legend()->markers())
      if (m->isVisible() && !m->label().isEmpty() && !visto(TextoPlano(m->label()), true))
        d.push_back(n + " leyenda \"" + m->label().toStdString() + "\" no se ve entera");
  // A squeezed plot elides its axes' titles ("CapC...").
  for (const QAbstractAxis* e : v.chart()->axes())
    if (e->isVisible() && e->isTitleVisible() && !e->titleText().trimmed().isEmpty() &&
        !visto(TextoPlano(e->titleText()), false))
      d.push_back(n + " eje \"" + e->titleText().toStdString() + "\" no se ve entero");
  std::vector<std::pair<std::string, QRectF>> botones;
  // Buttons laid over the chart are child widgets, not scene items. Their geometry is relative to
  // the view, while mapToScene expects viewport coordinates, so the viewport's offset is taken off
  // first.
  for (const QWidget* h : v.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (h->isVisible() && h != v.viewport() && !h->objectName().startsWith("qt_"))
      botones.emplace_back(h->objectName().toStdString(),
                           v.mapToScene(h->geometry().translated(-v.viewport()->geometry().topLeft())).boundingRect());
  // Touching edges or an overlap of up to one unit do not count; both the width and the height of
  // the common area must exceed it.
  const auto cruza = [](const QRectF& a, const QRectF& b) {
    const QRectF c = a & b;
    return c.width() > 1 && c.height() > 1;
  };
  for (std::size_t i = 0; i < textos.size(); ++i) {
    const TextoGrafico& a = textos[i];
    const std::string ta = "\"" + a.texto.toStdString() + "\" " + Rect(a.letras);
    if (!a.sitio.adjusted(-1, -1, 1, 1).contains(a.letras))
      d.push_back(n + " " + ta + " cortado por lo que se ve " + Rect(a.sitio));
    for (const auto& [boton, r] : botones)
      if (cruza(a.letras, r)) d.push_back(n + " " + ta + " tapado por " + boton + " " + Rect(r));
    // Starting at i + 1 compares each pair once and never a text with itself.
    for (std::size_t j = i + 1; j < textos.size(); ++j)
      if (cruza(a.letras, textos[j].letras))
        d.push_back(n + " " + ta + " se solapa con \"" + textos[j].texto.toStdString() + "\" " +
                    Rect(textos[j].letras));
  }
}

// The cells of a grid and its column captions, each whole where it shows: a text wider
// than its cell (taller, when the grid wraps its words) is cut or elided. Cells the
// grid is scrolled past, or only partly shows, are not judged.
void DefectosCeldas(const QTableView& t, const std::string& n, std::vector<std::string>& d) {
  const QAbstractItemModel* m = t.model();
  if (!m) return;
  const QRect vista = t.viewport()->rect();
  // The delegate's text margin on each side.
  const int margen = 2 * (t.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &t) + 1);
  // Tries the text unwrapped first, then wrapped if the grid allows it. With a text of 120, a
  // margin of 6 and a cell 100 wide, 126 does not fit; wrapped, each word must fit in 94 and the
  // height at that width must fit the cell. One pixel over is let pass. The words are checked
  // because a word too long for its line is cut however tall the cell is.
  const auto cabe = [](const QString& texto, const QFont& fuente, const QRect& r, bool envuelve, int margen) {
    const QFontMetrics fm(fuente);
    if (Ancho(fm, texto) + margen <= r.width() + 1) return true;
    if (!envuelve) return false;
    const int ancho = r.width() - margen;
    for (const QString& p : texto.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      if (fm.horizontalAdvance(p) > ancho + 1) return false;
    return fm.boundingRect(QRect(0, 0, ancho, 100000), Qt::TextWordWrap, texto).height() <= r.height() + 1;
  };
  for (int f = 0; f < m->rowCount(); ++f) {
    if (t.isRowHidden(f)) continue;
    for (int c = 0; c < m->columnCount(); ++c) {
      if (t.isColumnHidden(c)) continue;
      const QModelIndex i = m->index(f, c);
      const QRect r = t.visualRect(i);
      const QString texto = i.data(Qt::DisplayRole).toString();
      if (texto.isEmpty() || !vista.contains(r) || t.rowSpan(f, c) > 1 || t.columnSpan(f, c) > 1) continue;
      // An icon or a check box shares the cell with the text, so the cell's full width is not the
      // text's room.
      if (i.data(Qt::DecorationRole).isValid() || i.data(Qt::CheckStateRole).isValid()) continue;
      // The model may give a cell its own font, such as a bold one, which is wider than the
      // grid's.
      const QVariant v = i.data(Qt::FontRole);
      const QFont fuente = v.isValid() ? v.value<QFont>() : t.font();
      if (!cabe(texto, fuente, r, t.wordWrap(), margen))
        d.push_back(n + " celda (" + std::to_string(f) + "," + std::to_string(c) + ") \"" + texto.toStdString() +
                    "\" no cabe en " + Rect(r));
    }
  }
  const QHeaderView* h = t.horizontalHeader();
  if (!h->isVisible()) return;
  for (int c = 0; c < m->columnCount(); ++c) {
    if (h->isSectionHidden(c)) continue;
    const QString texto = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    const int x = h->sectionViewportPosition(c);
    const QRect r(x, 0, h->sectionSize(c), h->height());
    // A caption scrolled partly off either side is not judged, as with the cells.
    if (texto.isEmpty() || x < 0 || r.right() > h->viewport()->width()) continue;
    const int margenTitulo = 2 * t.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    // A header at least two text lines high is taken as able to wrap its captions: with a font
    // height of 16, from 32 pixels on.
    if (!cabe(texto, h->font(), r, h->height() >= 2 * h->fontMetrics().height(), margenTitulo))
      d.push_back(n + " título de la columna " + std::to_string(c) + " \"" + texto.toStdString() + "\" no cabe en " +
                  Rect(r));
  }
}

// A picture shown at its own size in a label smaller than it: the label cuts it.
void DefectosImagen(const QLabel& l, const std::string& n, std::vector<std::string>& d) {
  if (l.pixmap().isNull() || l.hasScaledContents()) return;
  // The size is in layout pixels, like the label's: a 200x100 picture with a device pixel ratio of
  // 2 takes up 100x50.
  const QSize imagen = l.pixmap().deviceIndependentSize().toSize();
  const QSize sitio = l.contentsRect().size();
  if (imagen.width() > sitio.width() + 1 || imagen.height() > sitio.height() + 1)
    d.push_back(n + " imagen de " + std::to_string(imagen.width()) + "x" + std::to_string(imagen.height()) +
                " px cortada en " + std::to_string(sitio.width()) + "x" + std::to_string(sitio.height()));
}

// A scrolled control (a grid, a list) whose content is larger than what it shows, with the
// bar that would reach the rest switched off or hidden: what lies past the edge is cut.
void DefectosSinBarra(const QAbstractScrollArea& a, const std::string& n, std::vector<std::string>& d) {
  for (const auto& [barra, sentido] :
       {std::pair{a.verticalScrollBar(), "alto"}, std::pair{a.horizontalScrollBar(), "ancho"}})
    if (barra && barra->maximum() > barra->minimum() && !barra->isVisible())
      d.push_back(n + " tiene más " + sentido + " que lo que muestra y no tiene barra para verlo");
}

// A page scrolled both ways: a screen's width holds every page, so a page wider than its
// room only once it scrolls down is a page whose width was not fitted.
void DefectosDosSentidos(const QScrollArea& s, const std::string& n, std::vector<std::string>& d) {
  if (s.verticalScrollBar()->isVisible() && s.horizontalScrollBar()->isVisible())
    d.push_back(n + " se desplaza en los dos sentidos: su contenido " +
                (s.widget() ? Rect(s.widget()->geometry()) : std::string()) + " en " + Rect(s.viewport()->rect()));
}

// A window whose content does not fit it shows that content through scroll bars: what
// lies past them is cut.
void DefectosDesplazamiento(const QWidget& ventana, std::vector<std::string>& d) {
  for (const QScrollArea* s : ventana.findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly)) {
    const QWidget* c = s->widget();
    // Concerns just a scroll area that covers the whole window; smaller ones are meant to scroll
    // and are left alone.
    if (!s->isVisible() || !c || s->geometry() != ventana.rect()) continue;
    // This is the viewport's size with no bars showing, so room taken by a bar is not mistaken for
    // content that does not fit.
    const QSize v = s->maximumViewportSize();
    if (c->width() > v.width() || c->height() > v.height())
      d.push_back(Nombre(c, &ventana) + " " + Rect(c->geometry()) + " no cabe en la ventana " +
                  Rect(QRect(QPoint(0, 0), v)));
  }
}

}  // namespace

namespace {

// WCAG relative luminance: each sRGB channel is made linear before weighting, which gives 0 for
// black and 1 for white.
double Luminancia(const QColor& c) {
  const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

// The order of the colours does not matter. Equal colours give 1, and black on white gives (1 +
// 0.05) / (0 + 0.05) = 21, the highest ratio.
double Contraste(const QColor& a, const QColor& b) {
  const double la = Luminancia(a), lb = Luminancia(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a drawn text: its ground is the commonest colour inside the frame, its text
// the pixel that stands out most from it.
double ContrasteDibujado(const QWidget& w) {
  // Renders the widget, so style sheets and the disabled look count as they are painted. The cast
  // is needed because grab() is not const.
  const QImage img = const_cast<QWidget&>(w).grab().toImage();
  // Three pixels on each side keep the frame's colours out of the count.
  const QRect dentro = img.rect().adjusted(3, 3, -3, -3);
  std::map<QRgb, int> cuenta;
  for (int y = dentro.top(); y <= dentro.bottom(); ++y)
    for (int x = dentro.left(); x <= dentro.right(); ++x) ++cuenta[img.pixel(x, y)];
  // With no pixels to judge, the highest ratio is returned so that no caller reports the widget.
  if (cuenta.empty()) return 21.0;
  const QRgb fondo = std::max_element(cuenta.begin(), cuenta.end(), [](const auto& a, const auto& b) {
                       return a.second < b.second;
                     })->first;
  double mejor = 1.0;
  // Antialiasing leaves in-between colours at the edges of the letters; the strongest contrast
  // comes from the inside of a stroke.
  for (const auto& [color, n] : cuenta) mejor = std::max(mejor, Contraste(QColor(color), QColor(fondo)));
  return mejor;
}

}  // namespace

std::vector<std::string> TextosIlegibles(const QWidget& ventana) {
  std::vector<std::string> d;
  const auto cifra = [](double c) { return QString::number(c, 'f', 1).toStdString(); };
  for (const QLineEdit* e : ventana.findChildren<QLineEdit*>()) {
    // Fields the user can edit are passed over: just disabled or read-only ones, which may be
    // drawn dimmed, are judged.
    if (!e->isVisible() || e->text().isEmpty() || (e->isEnabled() && !e->isReadOnly())) continue;
    // ContrasteDibujado trims 3 pixels from each side, so nothing would be left of 6.
    if (e->width() <= 6 || e->height() <= 6) continue;
    const double c = ContrasteDibujado(*e);
    // 4.5 to 1 is the WCAG level AA minimum for text of normal size; the cells below use the same
    // limit.
    if (c < 4.5)
      d.push_back(Nombre(e, &ventana) + " \"" + e->text().toStdString() + "\" se lee con un contraste de " + cifra(c));
  }
  for (const QTableView* t : ventana.findChildren<QTableView*>()) {
    if (!t->isVisible() || !t->model()) continue;
    const QPalette::ColorGroup grupo = t->isEnabled() ? QPalette::Active : QPalette::Disabled;
    for (int f = 0; f < t->model()->rowCount(); ++f)
      for (int c = 0; c < t->model()->columnCount(); ++c) {
        const QModelIndex i = t->model()->index(f, c);
        const QString texto = i.data(Qt::DisplayRole).toString();
        if (texto.isEmpty() || t->isRowHidden(f) || t->isColumnHidden(c)) continue;
        const QVariant fg = i.data(Qt::ForegroundRole), bg = i.data(Qt::BackgroundRole);
        // A cell's colours come from the model, not from drawn pixels, so cells scrolled out of
        // view are judged too. A missing brush, or one with no style, sets no colour, and the
        // palette for the grid's enabled or disabled state applies.
        const QColor letra = fg.canConvert<QBrush>() && fg.value<QBrush>().style() != Qt::NoBrush
                                 ? fg.value<QBrush>().color()
                                 : t->palette().color(grupo, QPalette::Text);
        const QColor fondo = bg.canConvert<QBrush>() && bg.value<QBrush>().style() != Qt::NoBrush
                                 ? bg.value<QBrush>().color()
                                 : t->palette().color(grupo, QPalette::Base);
        const double k = Contraste(letra, fondo);
        if (k < 4.5)
          d.push_back(Nombre(t, &ventana) + " [" + std::to_string(f) + "," + std::to_string(c) + "] \"" +
                      texto.toStdString() + "\" se lee con un contraste de " + cifra(k));
      }
  }
  return d;
}

// Judges what is on show at this moment. Pages behind other tabs and options not chosen have to be
// brought up first, which RecorrePaginas and RecorreOpciones do. An empty result means nothing was
// found.
std::vector<std::string> DefectosVisibles(const QWidget& ventana) {
  // What the event loop would have deleted before the next paint (a chart's old axes).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  std::vector<std::string> d;
  std::vector<const QWidget*> vistos;
  for (const QWidget* w : ventana.findChildren<QWidget*>()) {
    // A child that is a window of its own is placed on the screen, not inside its parent, so the
    // geometry checks would make no sense for it.
    if (!w->isVisible() || w->isWindow() || Interno(w, &ventana) || w->width() <= 0 || w->height() <= 0) continue;
    vistos.push_back(w);
  }
  for (const QWidget* w : vistos) {
    const std::string n = Nombre(w, &ventana);
    const QWidget* p = w->parentWidget();
    // geometry() is in the parent's coordinates, so it is compared with the parent's rect(), which
    // starts at 0,0.
    if (!ContenidoDesplazable(w) && !p->rect().contains(w->geometry()))
      d.push_back(n + " " + Rect(w->geometry()) + " cortado por " + Nombre(p, &ventana) + " " + Rect(p->rect()));
    const Medida m = Mide(*w);
    // One pixel of rounding is allowed: 101 needed in 100 passes, 102 is reported. A room of -1
    // means this side was not measured.
    if (m.disponible >= 0 && m.necesario > m.disponible + 1)
      d.push_back(n + " \"" + m.texto.toStdString() + "\" necesita " + std::to_string(m.necesario) +
                  " px de ancho y tiene " + std::to_string(m.disponible));
    if (m.altoDisponible >= 0 && m.alto > m.altoDisponible + 1)
      d.push_back(n + " \"" + m.texto.toStdString() + "\" necesita " + std::to_string(m.alto) + " px de alto y tiene " +
                  std::to_string(m.altoDisponible));
    if (const auto* g = qobject_cast<const QChartView*>(w)) DefectosGrafico(*g, n, d);
    if (const auto* t = qobject_cast<const QTableView*>(w)) DefectosCeldas(*t, n, d);
    if (const auto* l = qobject_cast<const QLabel*>(w)) DefectosImagen(*l, n, d);
    if (const auto* s = qobject_cast<const QScrollArea*>(w)) DefectosDosSentidos(*s, n, d);
    // A chart view is a scroll area too, but DefectosGrafico already judges what it shows.
    if (const auto* a = qobject_cast<const QAbstractScrollArea*>(w); a && !qobject_cast<const QChartView*>(w))
      DefectosSinBarra(*a, n, d);
    if (const auto* t = qobject_cast<const QTabWidget*>(w)) {
      const QTabBar* barra = t->tabBar();
      // Adds up the tabs' own widths, which can exceed the bar when it scrolls: three tabs of 100
      // in a bar of 250 need 300. Hidden tabs take no room.
      int ancho = 0;
      for (int i = 0; i < barra->count(); ++i)
        if (barra->isTabVisible(i)) ancho += barra->tabRect(i).width();
      // The bar leaves room to the corner controls: the tabs must fit the bar.
      if (ancho > barra->width())
        d.push_back(n + " las pestañas necesitan " + std::to_string(ancho) + " px y tiene " +
                    std::to_string(barra->width()));
    }
  }
  DefectosDesplazamiento(ventana, d);
  // Siblings over one another.
  for (std::size_t i = 0; i < vistos.size(); ++i)
    for (std::size_t j = i + 1; j < vistos.size(); ++j) {
      const QWidget* a = vistos[i];
      const QWidget* b = vistos[j];
      // Geometries compare just within one parent, so that test comes first; SobreImagen also
      // relies on the shared parent. It is asked both ways round because either of the two may be
      // the picture.
      if (a->parentWidget() != b->parentWidget() || Adorno(a) || Adorno(b) || SobreImagen(a, b) || SobreImagen(b, a))
        continue;
      // Controls set edge to edge do not overlap: one at x 0 with width 50 ends at pixel 49, and
      // its neighbour starts at 50.
      const QRect c = a->geometry().intersected(b->geometry());
      if (c.width() > 0 && c.height() > 0)
        d.push_back(Nombre(a, &ventana) + " " + Rect(a->geometry()) + " se solapa con " + Nombre(b, &ventana) + " " +
                    Rect(b->geometry()));
    }
  return d;
}

namespace {

void Recorre(QWidget& raiz, const std::string& camino, const std::function<void(const std::string&)>& comprueba,
             const std::vector<const QWidget*>& navegacion) {
  // The tab controls of this level: those with no tab control between them and `raiz`.
  for (QTabWidget* t : raiz.findChildren<QTabWidget*>()) {
    // findChildren returns nested tab controls as well. Those are left to the recursive call on
    // the page that holds them, or they would be visited twice and under the wrong path.
    bool directo = true;
    for (QWidget* a = t->parentWidget(); a && a != &raiz; a = a->parentWidget())
      if (qobject_cast<QTabWidget*>(a)) directo = false;
    if (!directo || !t->isVisible()) continue;
    // A control listed in navegacion stays on its current page and adds nothing to the path; the
    // walk just goes on inside that page.
    if (std::find(navegacion.begin(), navegacion.end(), t) != navegacion.end()) {
      Recorre(*t->currentWidget(), camino, comprueba, navegacion);
      continue;
    }
    const int antes = t->currentIndex();
    for (int i = 0; i < t->count(); ++i) {
      if (!t->isTabVisible(i) || !t->isTabEnabled(i)) continue;
      t->setCurrentIndex(i);
      // Changing the page posts layout and resize events, which can post more in turn. Several
      // rounds let them run before geometry is read.
      for (int k = 0; k < 3; ++k) QApplication::processEvents();
      const std::string pagina = camino + (camino.empty() ? "" : " > ") + SinAtajo(t->tabText(i)).toStdString();
      // The page is checked with its inner tab controls as they stand, and then once for each of
      // their tabs. Paths grow on the way down: "Dos" inside "&Uno" is "Uno > Dos".
      comprueba(pagina);
      Recorre(*t->widget(i), pagina, comprueba, navegacion);
    }
    // Puts the first page back, so that later controls and the caller find the window as it was.
    t->setCurrentIndex(antes);
    QApplication::processEvents();
  }
}

}  // namespace

void RecorrePaginas(QWidget& ventana, const std::function<void(const std::string&)>& comprueba,
                    const std::vector<const QWidget*>& navegacion) {
  // The window is checked as found, under an empty path, so one without tabs still gets a check.
  comprueba("");
  Recorre(ventana, "", comprueba, navegacion);
}

// Positions are on the screen, so a control that moves because its container did is noticed too.
// For the same reason the window must stay in place between two snapshots, or its controls appear
// in Movidos as moved.
std::vector<std::pair<std::string, QRect>> Posiciones(const QWidget& contenedor) {
  std::vector<std::pair<std::string, QRect>> r;
  for (const QWidget* w : contenedor.findChildren<QWidget*>())
    if (w->isVisible() && !Interno(w, &contenedor))
      r.emplace_back(Nombre(w, &contenedor), QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
  return r;
}

std::vector<std::string> Movidos(const std::vector<std::pair<std::string, QRect>>& antes,
                                 const std::vector<std::pair<std::string, QRect>>& despues) {
  // Controls of the same name told apart by their order.
  const auto claves = [](const std::vector<std::pair<std::string, QRect>>& p) {
    // Two controls called "panel/QLabel" become "panel/QLabel#0" and "panel/QLabel#1". The match
    // holds as long as both snapshots list them in the same order.
    std::map<std::string, QRect> m;
    std::map<std::string, int> vistos;
    for (const auto& [n, r] : p) m[n + "#" + std::to_string(vistos[n]++)] = r;
    return m;
  };
  const std::map<std::string, QRect> a = claves(antes), d = claves(despues);
  std::vector<std::string> r;
  // Goes through the earlier snapshot, so a control that is just in the later one is not reported.
  // Results come out sorted by name, not by position.
  for (const auto& [n, rect] : a) {
    // Cuts at the last '#', the one added above, since a name may contain others.
    const std::string nombre = n.substr(0, n.rfind('#'));
    const auto it = d.find(n);
    if (it == d.end())
      r.push_back(nombre + " " + Rect(rect) + " ya no se ve");
    else if (it->second != rect)
      r.push_back(nombre + " " + Rect(rect) + " pasa a " + Rect(it->second));
  }
  return r;
}

namespace {

// Each level of the recursion handles one group, so the check runs for every combination that can
// be reached: two groups with 2 and 3 usable buttons give 6 calls, with paths such as "A, B". With
// no groups it runs once, with an empty path.
void Opciones(const std::vector<QButtonGroup*>& grupos, std::size_t i, const std::string& camino,
              const std::function<void(const std::string&)>& comprueba) {
  if (i == grupos.size()) {
    comprueba(camino);
    return;
  }
  bool alguna = false;
  for (QAbstractButton* b : grupos[i]->buttons()) {
    // Visibility is read when the group's turn comes, because the choices already made may show,
    // hide or disable its buttons.
    if (!b->isVisible() || !b->isEnabled()) continue;
    alguna = true;
    // click() acts as the user would and emits clicked(), which setChecked() does not, so the
    // window's handlers run.
    b->click();
    for (int k = 0; k < 3; ++k) QApplication::processEvents();
    Opciones(grupos, i + 1, camino + (camino.empty() ? "" : ", ") + SinAtajo(b->text()).toStdString(), comprueba);
  }
  // A group the choices before it hid offers nothing to choose.
  if (!alguna) Opciones(grupos, i + 1, camino, comprueba);
}

}  // namespace

void RecorreOpciones(const std::vector<QButtonGroup*>& grupos,
                     const std::function<void(const std::string&)>& comprueba) {
  std::vector<QAbstractButton*> antes;
  // The choices must be noted before the walk, since it leaves other buttons checked. A group with
  // nothing checked gives null, which is skipped when restoring.
  for (const QButtonGroup* g : grupos) antes.push_back(g->checkedButton());
  Opciones(grupos, 0, "", comprueba);
  // Restores in group order, so an earlier choice takes effect before those that may depend on it.
  for (QAbstractButton* b : antes)
    if (b) b->click();
  QApplication::processEvents();
}

// Compares the full height of the screen, panels included, and takes the first match. It returns
// null when no screen has that height.
QScreen* PantallaDeAlto(int alto) {
  for (QScreen* p : QGuiApplication::screens())
    if (p->geometry().height() == alto) return p;
  return nullptr;
}

// Does nothing when there is no screen of that height, so a caller that depends on it should ask
// PantallaDeAlto first. The window goes to the corner of the area left free by panels and keeps
// its size.
void EnPantalla(QWidget& ventana, int alto) {
  QScreen* p = PantallaDeAlto(alto);
  if (!p) return;
  ventana.setScreen(p);
  ventana.move(p->availableGeometry().topLeft());
}

}  // namespace pruebas
