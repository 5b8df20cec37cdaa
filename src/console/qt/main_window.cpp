// main_window.cpp — the window "INCIO MANTORA" (see main_window.h).
//
// Building: each page of page_layouts() becomes a scrollable row of
// columns of boxes; build_section() lays out one box's controls. Showing:
// refresh() copies a control's state from the model into its widget with
// the widget's signals blocked, so only the technician's own actions reach
// the model.
#include "console/qt/main_window.h"

#include <cmath>
#include <exception>
#include <set>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "console/controls.h"
#include "console/inicio.h"
#include "console/qt/page_layout.h"
#include "ui/ui.h"

namespace mantora::console::qt {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const QDate kAccessEpoch(1899, 12, 30);

// Labels longer than this sit on a row of their own.
constexpr size_t kLabelBeside = 30;

// The narrowest a text field, date or list gets.
constexpr int kFieldMinimumWidth = 160;

// An Access day count as a calendar date (the time of day is not shown).
QDate to_qdate(double access_date) { return kAccessEpoch.addDays(static_cast<qint64>(std::trunc(access_date))); }

bool is_field(ControlKind k) {
  return k == ControlKind::TextField || k == ControlKind::DatePicker || k == ControlKind::List;
}

// Members of a frame or inner tab control, in layout order.
std::vector<std::string> frame_members(const std::string& frame) {
  std::vector<std::string> names = frame_layout(frame).names;
  std::set<std::string> listed(names.begin(), names.end());
  for (const ControlDef& def : control_table())
    if (def.frame == frame && !listed.count(def.name)) names.push_back(def.name);
  return names;
}

}  // namespace

MainWindow::MainWindow(Inicio& model, QWidget* parent) : QWidget(parent), model_(model) {
  setWindowTitle(QString::fromUtf8(kWindowCaption));
  auto* outer = new QVBoxLayout(this);

  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pages"));
  for (const std::string& page : page_captions()) pages_->addTab(build_page(page), q(page));
  outer->addWidget(pages_, 1);

  // Controls outside the pages (BtnCerrar) sit under them, at the right.
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  for (const ControlDef& def : control_table())
    if (def.page.empty() && def.frame.empty() && !widgets_.count(def.name)) bottom->addWidget(build_control(def, this));
  outer->addLayout(bottom);

  model_.on_change = [this](const std::string& name) { refresh(name); };
  model_.on_focus = [this](const std::string& name) {
    auto it = widgets_.find(name);
    if (it != widgets_.end()) it->second->setFocus();
  };
  refresh_all();
  pages_->setCurrentIndex(model_.current_page());
  resize(1200, 760);
}

MainWindow::~MainWindow() {
  model_.on_change = nullptr;
  model_.on_focus = nullptr;
}

QWidget* MainWindow::control(const std::string& name) const {
  auto it = widgets_.find(name);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* MainWindow::build_page(const std::string& page) {
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  auto* row = new QHBoxLayout(content);
  row->setSpacing(12);

  std::vector<QVBoxLayout*> columns;
  auto add_column = [&] {
    auto* column = new QVBoxLayout;
    row->addLayout(column, 1);
    columns.push_back(column);
    return column;
  };
  for (const PageLayout& layout : page_layouts()) {
    if (layout.page != page) continue;
    for (const auto& sections : layout.columns) {
      QVBoxLayout* column = add_column();
      for (const Section& section : sections) {
        // A section that is one frame is that frame's box; others get a box of their own.
        const ControlDef* only = section.names.size() == 1 ? find_control(section.names[0]) : nullptr;
        if (only && (only->kind == ControlKind::Frame || only->kind == ControlKind::Tabs)) {
          if (!widgets_.count(only->name)) column->addWidget(build_box(*only, content));
          continue;
        }
        auto* box = new QGroupBox(content);
        auto* inner = new QVBoxLayout(box);
        build_section(inner, section.names, section.columns, box);
        column->addWidget(box);
      }
    }
  }
  // Whatever the arrangement does not name still shows, in table order.
  std::vector<std::string> rest;
  for (const ControlDef& def : control_table())
    if (def.page == page && def.frame.empty() && !widgets_.count(def.name)) rest.push_back(def.name);
  if (!rest.empty()) {
    QVBoxLayout* column = columns.empty() ? add_column() : columns.back();
    auto* box = new QGroupBox(content);
    auto* inner = new QVBoxLayout(box);
    build_section(inner, rest, 2, box);
    column->addWidget(box);
  }
  for (QVBoxLayout* column : columns) column->addStretch(1);
  // A page of one column keeps it to the left half, its fields short.
  if (columns.size() == 1) row->addStretch(1);
  scroll->setWidget(content);
  return scroll;
}

void MainWindow::build_section(QBoxLayout* into, const std::vector<std::string>& names, int columns, QWidget* parent) {
  QGridLayout* form = nullptr;  // rows "label | field | button"
  int form_rows = 0;
  QGridLayout* flow = nullptr;  // lone buttons or check boxes, `columns` a row
  ControlKind flow_kind = ControlKind::Button;
  int flow_count = 0;

  auto new_form = [&] {
    flow = nullptr;
    if (form) return;
    form = new QGridLayout;
    form->setColumnStretch(1, 1);
    into->addLayout(form);
    form_rows = 0;
  };
  auto label_for = [&](const std::string& text, QWidget* buddy) {
    auto* label = new QLabel(q(text), parent);
    label->setBuddy(buddy);
    return label;
  };
  // A label goes beside its field; a long one (a sentence) on a row of its
  // own above it, so that the field keeps its width.
  auto add_label = [&](const std::string& text, QWidget* buddy) {
    if (text.empty()) return;
    QLabel* label = label_for(text, buddy);
    if (text.size() <= kLabelBeside) {
      form->addWidget(label, form_rows, 0);
      return;
    }
    label->setWordWrap(true);
    form->addWidget(label, form_rows++, 0, 1, 3);
  };

  for (size_t i = 0; i < names.size(); ++i) {
    const ControlDef* def = find_control(names[i]);
    if (!def || widgets_.count(def->name)) continue;
    const ControlKind kind = def->kind;
    if (kind == ControlKind::Frame || kind == ControlKind::Tabs) {
      form = nullptr, flow = nullptr;
      into->addWidget(build_box(*def, parent));
    } else if (is_field(kind)) {
      new_form();
      QWidget* field = build_control(*def, parent);
      std::string label = def->label;
      QWidget* labelled = field;
      // The button that follows a field acts on it: same row.
      const ControlDef* next = i + 1 < names.size() ? find_control(names[i + 1]) : nullptr;
      QWidget* button = nullptr;
      if (next && next->kind == ControlKind::Button && !widgets_.count(next->name)) {
        button = build_control(*next, parent);
        if (label.empty() && !next->label.empty()) label = next->label, labelled = button;
        ++i;
      }
      add_label(label, labelled);
      field->setMinimumWidth(kFieldMinimumWidth);
      form->addWidget(field, form_rows, 1);
      if (button) form->addWidget(button, form_rows, 2);
      ++form_rows;
    } else if (kind == ControlKind::Button && (!def->label.empty() || (form && columns == 1))) {
      // A button with a label of its own, or a lone button after the rows of
      // a one-column box: in the buttons' column of the rows, "label | button".
      new_form();
      QWidget* button = build_control(*def, parent);
      add_label(def->label, button);
      form->addWidget(button, form_rows, 2);
      ++form_rows;
    } else if (kind == ControlKind::Button || kind == ControlKind::CheckBox) {
      form = nullptr;
      if (!flow || flow_kind != kind) {
        flow = new QGridLayout;
        for (int c = 0; c < columns; ++c) flow->setColumnStretch(c, 1);
        into->addLayout(flow);
        flow_kind = kind;
        flow_count = 0;
      }
      flow->addWidget(build_control(*def, parent), flow_count / columns, flow_count % columns);
      ++flow_count;
    } else {
      form = nullptr, flow = nullptr;
      into->addWidget(build_control(*def, parent));
    }
  }
}

QWidget* MainWindow::build_box(const ControlDef& def, QWidget* parent) {
  const int columns = frame_layout(def.name).columns;
  if (def.kind == ControlKind::Tabs) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName(q(def.name));
    if (!def.tooltip.empty()) tabs->setToolTip(q(def.tooltip));
    widgets_[def.name] = tabs;
    auto* page = new QWidget(tabs);
    auto* inner = new QVBoxLayout(page);
    build_section(inner, frame_members(def.name), columns, page);
    tabs->addTab(page, def.caption.empty() ? QStringLiteral("Tab 0") : q(def.caption));
    return tabs;
  }
  auto* box = new QGroupBox(q(def.caption), parent);
  box->setObjectName(q(def.name));
  if (!def.tooltip.empty()) box->setToolTip(q(def.tooltip));
  widgets_[def.name] = box;
  auto* inner = new QVBoxLayout(box);
  build_section(inner, frame_members(def.name), columns, box);
  if (!def.label.empty()) inner->addWidget(new QLabel(q(def.label), box));
  return box;
}

QWidget* MainWindow::build_control(const ControlDef& def, QWidget* parent) {
  if (def.kind == ControlKind::Frame || def.kind == ControlKind::Tabs) return build_box(def, parent);
  const std::string name = def.name;
  QWidget* w = nullptr;
  switch (def.kind) {
    case ControlKind::Button: {
      auto* b = new QPushButton(q(def.caption), parent);
      b->setAutoDefault(true);  // Enter presses the focused button
      QObject::connect(b, &QPushButton::clicked, this, [this, name] { run([&] { model_.click(name); }); });
      w = b;
      break;
    }
    case ControlKind::CheckBox: {
      auto* c = new QCheckBox(q(def.caption), parent);
      QObject::connect(c, &QCheckBox::clicked, this,
                       [this, name](bool on) { run([&] { model_.check(name, on ? 1 : 0); }); });
      w = c;
      break;
    }
    case ControlKind::TextField: {
      auto* e = new QLineEdit(parent);
      if (def.numeric_keys)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,]*")), e));
      QObject::connect(e, &QLineEdit::textEdited, this,
                       [this, name](const QString& text) { run([&] { model_.set_text(name, text.toStdString()); }); });
      w = e;
      break;
    }
    case ControlKind::DatePicker: {
      auto* d = new QDateEdit(parent);
      d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
      d->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));  // every date Access holds
      d->setCalendarPopup(true);
      QObject::connect(d, &QDateEdit::dateChanged, this, [this, name](const QDate& date) {
        run([&] {
          const double old = model_.state(name).date;
          const double day = static_cast<double>(kAccessEpoch.daysTo(date)), time = std::fabs(old - std::trunc(old));
          model_.set_date(name, day < 0 ? day - time : day + time);  // keeps the time of day, as Access counts it
        });
      });
      w = d;
      break;
    }
    case ControlKind::List: {
      auto* c = new QComboBox(parent);
      c->setMinimumContentsLength(12);
      QObject::connect(c, &QComboBox::activated, this,
                       [this, name](int index) { run([&] { model_.select_item(name, index); }); });
      w = c;
      break;
    }
    case ControlKind::Grid: {
      auto* t = new QTableWidget(parent);
      t->setEditTriggers(QAbstractItemView::NoEditTriggers);
      t->setSelectionBehavior(QAbstractItemView::SelectRows);
      t->horizontalHeader()->setStretchLastSection(true);
      t->setMinimumHeight(160);
      w = t;
      break;
    }
    case ControlKind::ProgressBar: {
      auto* p = new QProgressBar(parent);
      // Appearing and hiding does not move the buttons around it.
      QSizePolicy policy = p->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      p->setSizePolicy(policy);
      w = p;
      break;
    }
    case ControlKind::Label: w = new QLabel(q(def.caption), parent); break;
    case ControlKind::Frame:
    case ControlKind::Tabs: break;  // boxes: built above
  }
  w->setObjectName(q(name));
  if (def.kind != ControlKind::ProgressBar && def.kind != ControlKind::Label) w->setFocusPolicy(Qt::StrongFocus);
  if (!def.tooltip.empty()) w->setToolTip(q(def.tooltip));
  widgets_[name] = w;
  return w;
}

void MainWindow::refresh(const std::string& name) {
  QWidget* w = control(name);
  const ControlDef* def = find_control(name);
  if (!w || !def) return;
  const ControlState* state = nullptr;
  try {
    state = &model_.state(name);
  } catch (const std::exception&) {
    return;  // the model keeps no state for it
  }
  const ControlState& s = *state;
  QSignalBlocker block(w);
  w->setEnabled(s.enabled);
  if (w->isHidden() == s.visible) w->setVisible(s.visible);
  switch (def->kind) {
    case ControlKind::Button: static_cast<QPushButton*>(w)->setText(q(s.caption)); break;
    case ControlKind::CheckBox: {
      auto* c = static_cast<QCheckBox*>(w);
      c->setText(q(s.caption));
      c->setCheckState(s.value == 1 ? Qt::Checked : s.value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
      break;
    }
    case ControlKind::TextField: {
      auto* e = static_cast<QLineEdit*>(w);
      const QString text = q(s.text);
      if (e->text() != text) {
        const int cursor = e->cursorPosition() - static_cast<int>(e->text().size() - text.size());
        e->setText(text);
        // A refused key leaves the cursor where it was; a text from the
        // model shows from its start.
        e->setCursorPosition(e->hasFocus() ? std::max(0, cursor) : 0);
      }
      break;
    }
    case ControlKind::DatePicker: static_cast<QDateEdit*>(w)->setDate(to_qdate(s.date)); break;
    case ControlKind::List: {
      auto* c = static_cast<QComboBox*>(w);
      QStringList items;
      for (const std::string& item : s.items) items << q(item);
      QStringList shown;
      for (int i = 0; i < c->count(); ++i) shown << c->itemText(i);
      if (shown != items) {
        c->clear();
        c->addItems(items);
      }
      c->setCurrentIndex(s.selected < static_cast<int>(items.size()) ? s.selected : -1);
      c->setPlaceholderText(q(s.text));  // shown while nothing is selected
      break;
    }
    case ControlKind::Grid: {
      auto* t = static_cast<QTableWidget*>(w);
      t->clear();
      t->setRowCount(0);
      t->setColumnCount(0);
      for (size_t line = 0; line < s.grid_lines.size(); ++line) {
        const QStringList cells = q(s.grid_lines[line]).split(QLatin1Char('\t'));
        if (cells.size() > t->columnCount()) t->setColumnCount(static_cast<int>(cells.size()));
        if (line == 0) {
          t->setHorizontalHeaderLabels(cells);
          continue;
        }
        const int row = t->rowCount();
        t->insertRow(row);
        for (int c = 0; c < cells.size(); ++c) t->setItem(row, c, new QTableWidgetItem(cells[c]));
      }
      break;
    }
    case ControlKind::ProgressBar: {
      auto* p = static_cast<QProgressBar*>(w);
      p->setRange(s.minimum, s.maximum);
      p->setValue(s.progress);
      if (p->isVisible()) p->repaint();  // drawn between steps even while the window is busy
      break;
    }
    case ControlKind::Frame:
      static_cast<QGroupBox*>(w)->setTitle(q(s.caption.empty() ? def->caption : s.caption));
      break;
    case ControlKind::Tabs: break;
    case ControlKind::Label: static_cast<QLabel*>(w)->setText(q(s.caption)); break;
  }
}

void MainWindow::refresh_all() {
  for (const auto& [name, widget] : widgets_) refresh(name);
}

void MainWindow::run(const std::function<void()>& action) {
  // A running operation lets pending events through between its steps: an
  // action taken meanwhile is dropped (the progress dialog keeps the
  // window from taking most of them), and the widgets keep the model's state.
  if (model_.running()) {
    refresh_all();
    return;
  }
  try {
    action();
  } catch (const std::exception& e) {
    QMessageBox::critical(this, QString::fromUtf8(ui::kAppTitle), QString::fromStdString(e.what()));
  }
  // Some handlers change states without telling: show them all as they are.
  refresh_all();
  if (model_.closed()) close();
}

void MainWindow::activate_once() {
  if (activated_) return;
  activated_ = true;
  run([this] { model_.activate(); });
}

bool MainWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && !activated_) {
    // After the window has been shown and painted, not inside the event.
    QTimer::singleShot(0, this, [this] { activate_once(); });
  }
  return QWidget::event(e);
}

bool MainWindow::save_page_pictures(const QString& dir) {
  QDir().mkpath(dir);
  const int current = pages_->currentIndex();
  bool ok = true;
  for (int i = 0; i < pages_->count(); ++i) {
    pages_->setCurrentIndex(i);
    QCoreApplication::processEvents();
    QString file = QStringLiteral("%1/%2-%3.png")
                       .arg(dir)
                       .arg(i + 1)
                       .arg(pages_->tabText(i).replace(QLatin1Char(' '), QLatin1Char('_')));
    ok = grab().save(file) && ok;
  }
  pages_->setCurrentIndex(current);
  return ok;
}

}  // namespace mantora::console::qt
