/*
 * Builds a dialog that previews a delimited log file and lets the user correct its format and pick
 * the time and value columns. It then reads the whole file on a worker thread into a duty cycle,
 * shown beside the current one with a histogram, a trend chart and notes on the data. The
 * constructor calls preview(true), which detects the format, fills the controls and starts the
 * first reading. startReading stops any earlier worker and raises m_generation; the worker posts
 * its result to finishReading, which drops results from older generations. m_filling stops the
 * signals that fillColumns raises from starting another preview.
 */
#include "gui/dutylog/DutyLogDialog.h"

#include "core/dutylog/DutyLogWarnings.h"
#include "core/dutylog/LogNumber.h"
#include "gui/charts/ChartWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The value kinds as the user picks them: what the column holds and the rated value it needs, if any.
struct KindChoice
{
    // What the column's numbers are read as.
    LogValueKind kind;
    // Whether the rated value field is needed and enabled for this choice.
    bool rated;
};
// In the same order as the entries added to m_kind, so the combo's current index indexes this
// array.
constexpr KindChoice Kinds[] = {
    {LogValueKind::Flow, false}, {LogValueKind::Flow, true},      {LogValueKind::Speed, false},
    {LogValueKind::Speed, true}, {LogValueKind::Position, false}, {LogValueKind::Power, true},
};

// In the same order as the names added to m_timeFormat, so a detected format is turned back into a
// combo index by searching here.
constexpr LogTimeFormat TimeFormats[] = {LogTimeFormat::YearMonthDay, LogTimeFormat::DayMonthYear,
                                         LogTimeFormat::MonthDayYear, LogTimeFormat::UnixSeconds,
                                         LogTimeFormat::SpreadsheetDays};

// Builds the histogram chart from the result's histogram bins.
ChartModel BarsModel(const DutyLogResult &r, const QString &title, const QString &flowTitle, const QString &timeTitle)
{
    ChartModel m;
    m.title = title;
    m.flowAxisTitle = flowTitle;
    m.valueAxisTitle = timeTitle;
    m.pointValueAxisTitle = timeTitle;
    // The flow axis is fixed rather than taken from the points.
    m.flowRange = AxisRange{0, 112.5};
    m.background = QColor(0xF0, 0xF8, 0xFF);
    ChartSeries s;
    s.colour = Qt::blue;
    s.inLegend = false;
    for (int b = 0; b < int(r.histogram.size()); ++b)
        s.points.append({b * 5 + 2.5, r.histogram[size_t(b)] * 100});
    m.series.append(s);
    return m;
}

// Builds the trend chart from the result's trend points as they stand.
ChartModel TrendModel(const DutyLogResult &r, const QString &title, const QString &xTitle, const QString &yTitle)
{
    ChartModel m;
    m.title = title;
    m.flowAxisTitle = xTitle;
    m.valueAxisTitle = yTitle;
    m.pointValueAxisTitle = yTitle;
    m.background = QColor(0xF0, 0xF8, 0xFF);
    ChartSeries s;
    s.colour = QColor(0x00, 0x80, 0x00);
    s.inLegend = false;
    s.points = r.trend;
    // With no points the flow range is left at its default. Otherwise it runs from the first
    // point's x to the last's, at least one unit wide: a single point at x = 5 gives 5 to 6.
    if (!s.points.isEmpty())
        m.flowRange = AxisRange{s.points.first().x(), std::max(s.points.last().x(), s.points.first().x() + 1)};
    m.series.append(s);
    return m;
}

} // namespace

// Keeps copies of the current duty cycle and the power settings. Its last step, preview(true), may
// already start a reading before the dialog is shown.
DutyLogDialog::DutyLogDialog(const QString &path, const std::array<int, 10> &current, const PowerToFlow &power,
                             QWidget *parent)
    : QDialog(parent)
    , m_path(path)
    , m_current(current)
    , m_power(power)
{
    setObjectName(QStringLiteral("DutyLogDialog"));
    setWindowTitle(tr("Duty Cycle from Logged Data — %1").arg(QFileInfo(path).fileName()));
    buildWindow();
    resize(1100, 760);
    preview(true);
}

// Asks any running worker to stop and waits for it. With m_generation at -1, which no reading is
// given, finishReading ignores any result that waitForReading still delivers.
DutyLogDialog::~DutyLogDialog()
{
    if (m_stop)
        m_stop->store(true);
    // A reading that ends now shows nothing in a window that is going.
    m_generation = -1;
    waitForReading();
}

// Creates the controls top to bottom: file format, preview rows, column and kind choices, message,
// results table and charts, quality text, hours choice and buttons. The signal connections come
// last, once every control their handlers use exists.
void DutyLogDialog::buildWindow()
{
    auto *top = new QVBoxLayout(this);

    auto *fileBox = new QGroupBox(tr("File"));
    auto *fileRow = new QHBoxLayout(fileBox);
    m_separator = new QComboBox;
    m_separator->setObjectName(QStringLiteral("Separator"));
    m_separator->addItems({tr("Comma"), tr("Semicolon"), tr("Tab")});
    m_decimal = new QComboBox;
    m_decimal->setObjectName(QStringLiteral("Decimal"));
    m_decimal->addItems({tr("Point (1.5)"), tr("Comma (1,5)")});
    m_encoding = new QComboBox;
    m_encoding->setObjectName(QStringLiteral("Encoding"));
    m_encoding->addItems({QStringLiteral("UTF-8"), QStringLiteral("Windows-1252")});
    m_skip = new QSpinBox;
    m_skip->setObjectName(QStringLiteral("SkipLines"));
    m_skip->setRange(0, 150);
    m_header = new QCheckBox(tr("First line holds the column &names"));
    m_header->setObjectName(QStringLiteral("Header"));
    // Adds a label and its control to the file row, with the label as buddy so its & key focuses
    // the control.
    auto labelled = [&](const QString &text, QWidget *w) {
        auto *l = new QLabel(text);
        l->setBuddy(w);
        fileRow->addWidget(l);
        fileRow->addWidget(w);
    };
    labelled(tr("&Separator:"), m_separator);
    labelled(tr("&Decimal mark:"), m_decimal);
    labelled(tr("&Encoding:"), m_encoding);
    labelled(tr("Skip &lines:"), m_skip);
    fileRow->addWidget(m_header);
    fileRow->addStretch();
    top->addWidget(fileBox);

    m_rows = new QTableWidget;
    m_rows->setObjectName(QStringLiteral("Rows"));
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A date and time on one line, a row as high as its text: a few lines of the file at a glance.
    m_rows->setWordWrap(false);
    m_rows->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_rows->setMaximumHeight(150);
    top->addWidget(m_rows);

    auto *readBox = new QGroupBox(tr("Readings"));
    auto *readForm = new QGridLayout(readBox);
    m_timeColumn = new QComboBox;
    m_timeColumn->setObjectName(QStringLiteral("TimeColumn"));
    m_timeFormat = new QComboBox;
    m_timeFormat->setObjectName(QStringLiteral("TimeFormat"));
    for (LogTimeFormat f : TimeFormats)
        m_timeFormat->addItem(LogTimeFormatName(f));
    m_valueColumn = new QComboBox;
    m_valueColumn->setObjectName(QStringLiteral("ValueColumn"));
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("Kind"));
    m_kind->addItems({tr("Flow in %"), tr("Flow in units"), tr("Speed in %"), tr("Speed in Hz"),
                      tr("Damper / valve position in %"), tr("Power in kW")});
    m_rated = new QLineEdit;
    m_rated->setObjectName(QStringLiteral("Rated"));
    m_rated->setMaximumWidth(100);
    m_ratedUnit = new QLabel;
    m_conversion = new QLabel;
    m_conversion->setObjectName(QStringLiteral("Conversion"));
    // Like labelled, but into the grid: the label at (row, col) and its control in the next
    // column.
    auto add = [&](int row, int col, const QString &text, QWidget *w) {
        auto *l = new QLabel(text);
        l->setBuddy(w);
        readForm->addWidget(l, row, col);
        readForm->addWidget(w, row, col + 1);
    };
    add(0, 0, tr("&Time column:"), m_timeColumn);
    add(0, 2, tr("Time &format:"), m_timeFormat);
    add(1, 0, tr("&Value column:"), m_valueColumn);
    add(1, 2, tr("It &holds:"), m_kind);
    auto *ratedRow = new QHBoxLayout;
    ratedRow->addWidget(m_rated);
    ratedRow->addWidget(m_ratedUnit, 1);
    auto *ratedLabel = new QLabel(tr("Rated val&ue:"));
    ratedLabel->setBuddy(m_rated);
    readForm->addWidget(ratedLabel, 2, 0);
    readForm->addLayout(ratedRow, 2, 1, 1, 3);
    // A line of its own: beside the rated value's unit it read as one run-on text.
    readForm->addWidget(new QLabel(tr("Conversion:")), 3, 0);
    readForm->addWidget(m_conversion, 3, 1, 1, 2);
    m_read = new QPushButton(tr("&Read the Log"));
    m_read->setObjectName(QStringLiteral("ReadLog"));
    m_progress = new QProgressBar;
    // In thousandths: the worker reports done * 1000 / total.
    m_progress->setRange(0, 1000);
    m_progress->setVisible(false);
    readForm->addWidget(m_read, 3, 3);
    readForm->addWidget(m_progress, 4, 0, 1, 4);
    top->addWidget(readBox);

    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("Message"));
    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #B00000"));
    m_message->setVisible(false);
    top->addWidget(m_message);

    auto *resultRow = new QHBoxLayout;
    // Ten rows, one for each 10 % flow step from 100 % down, with the current cycle and the log's
    // figures side by side.
    m_duty = new QTableWidget(10, 3);
    m_duty->setObjectName(QStringLiteral("DutyTable"));
    m_duty->setHorizontalHeaderLabels({tr("Flow (%)"), tr("Current (%)"), tr("From log (%)")});
    m_duty->verticalHeader()->setVisible(false);
    m_duty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_duty->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // All ten rows and all three columns, whatever the language's headings: no scrolling to the log's figures.
    m_duty->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_duty->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_duty->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_duty->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_duty->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int k = 0; k < 10; ++k) {
        // Row k holds flow 100 - 10k: row 0 is 100 % and row 9 is 10 %. m_current is read in the
        // same order.
        m_duty->setItem(k, 0, new QTableWidgetItem(QStringLiteral("%1%").arg(100 - 10 * k)));
        m_duty->setItem(k, 1, new QTableWidgetItem(QString::number(m_current[size_t(k)])));
        // Left empty until showResult fills it.
        m_duty->setItem(k, 2, new QTableWidgetItem);
        for (int c = 0; c < 3; ++c)
            m_duty->item(k, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    resultRow->addWidget(m_duty, 0, Qt::AlignTop);
    // Side by side: stacked, each was too low for its value axis and its title.
    auto *charts = new QHBoxLayout;
    m_histogram = new ChartWidget;
    m_histogram->setObjectName(QStringLiteral("Histogram"));
    m_trend = new ChartWidget;
    m_trend->setObjectName(QStringLiteral("Trend"));
    // setView copies flat, so changing its kind afterwards affects only the trend: both are flat,
    // and only the trend draws lines.
    ChartView flat;
    flat.view3D = false;
    m_histogram->setView(flat);
    flat.kind = ChartKind::Line;
    m_trend->setView(flat);
    m_histogram->setMinimumSize(300, 200);
    m_trend->setMinimumSize(300, 200);
    charts->addWidget(m_histogram);
    charts->addWidget(m_trend);
    resultRow->addLayout(charts, 1);
    top->addLayout(resultRow, 1);

    m_quality = new QLabel;
    m_quality->setObjectName(QStringLiteral("Quality"));
    m_quality->setWordWrap(true);
    m_quality->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(m_quality);
    m_hours = new QCheckBox;
    m_hours->setObjectName(QStringLiteral("TakeHours"));
    // Enabled only once a result implies annual hours.
    m_hours->setEnabled(false);
    top->addWidget(m_hours);

    auto *buttons = new QDialogButtonBox;
    m_apply = buttons->addButton(tr("&Apply"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("Apply"));
    // Stays off until a reading gives a result.
    m_apply->setEnabled(false);
    QPushButton *back = buttons->addButton(tr("&Go Back"), QDialogButtonBox::RejectRole);
    back->setObjectName(QStringLiteral("GoBack"));
    top->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Format controls preview again with the chosen format rather than a detected one. While
    // fillColumns sets them, m_filling makes preview return at once.
    for (QComboBox *box : {m_separator, m_decimal, m_encoding})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { preview(false); });
    connect(m_skip, &QSpinBox::valueChanged, this, [this] { preview(false); });
    connect(m_header, &QCheckBox::toggled, this, [this] { preview(false); });
    // Kind and rated text only redraw the conversion line; they start no reading.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &DutyLogDialog::showConversion);
    connect(m_rated, &QLineEdit::textChanged, this, &DutyLogDialog::showConversion);
    connect(m_timeColumn, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Entry 0 is the equal-intervals choice, so a format is only offered for a real column,
        // and file column i sits at entry i + 1.
        m_timeFormat->setEnabled(index > 0);
        // No detection while fillColumns fills the lists, since it sets the detected format
        // itself, and none without a preview.
        if (m_filling || index <= 0 || !m_preview)
            return;
        // A newly chosen time column gets the format its rows show.
        QList<QByteArray> sample;
        // value() gives an empty string for a row too short to have this column.
        for (const QStringList &row : m_preview->rows)
            sample.append(row.value(index - 1).toUtf8());
        const LogTimeFormat f = DetectLogTimeFormat({sample.cbegin(), sample.cend()}, true);
        const auto *at = std::find(std::begin(TimeFormats), std::end(TimeFormats), f);
        // A format not in TimeFormats leaves the current choice as it is.
        if (at != std::end(TimeFormats))
            m_timeFormat->setCurrentIndex(int(at - std::begin(TimeFormats)));
    });
    connect(m_read, &QPushButton::clicked, this, &DutyLogDialog::startReading);
}

// Reads the format controls back into a LogFormat, with each combo index mapped as in fillColumns.
// It always returns a value, and an index of -1 falls back to the comma.
std::optional<LogFormat> DutyLogDialog::formatChosen() const
{
    LogFormat f;
    f.separator = std::array{',', ';', '\t'}[size_t(std::max(0, m_separator->currentIndex()))];
    f.decimal = m_decimal->currentIndex() == 1 ? ',' : '.';
    f.encoding = m_encoding->currentIndex() == 1 ? LogFormat::Encoding::Windows1252 : LogFormat::Encoding::Utf8;
    f.skipLines = m_skip->value();
    f.header = m_header->isChecked();
    return f;
}

// Reads the head of the file into m_preview. With detect set, the format is found; otherwise it is
// taken from the controls. The result on show is dropped and Apply disabled first. On an error the
// preview is cleared, the message shown and Read disabled, and the controls keep their old
// contents.
void DutyLogDialog::preview(bool detect)
{
    // Signals raised while fillColumns sets the controls end here.
    if (m_filling)
        return;
    m_result.reset();
    m_apply->setEnabled(false);
    QFile file(m_path);
    LogError error;
    if (!file.open(QIODevice::ReadOnly))
        error = {0, file.errorString()};
    else
        m_preview = PreviewLog(file, &error, detect ? std::nullopt : formatChosen());
    // An error is recognised by its message, not by m_preview.
    if (!error.message.isEmpty()) {
        m_preview.reset();
        showMessage(error.text());
        m_read->setEnabled(false);
        return;
    }
    showMessage({});
    m_read->setEnabled(true);
    fillColumns();
    // Only the first, detecting preview reads the whole log by itself; later ones wait for Read.
    if (detect)
        startReading();
}

// Sets every control from m_preview, which must hold a value. m_filling is held across the whole
// update, so the signals these setters raise start no preview and detect no time format.
// showConversion runs once at the end.
void DutyLogDialog::fillColumns()
{
    m_filling = true;
    const LogPreview &p = *m_preview;
    // The inverse of formatChosen: ';' is 1, tab is 2, and anything else is the comma at 0.
    m_separator->setCurrentIndex(p.format.separator == ';' ? 1 : p.format.separator == '\t' ? 2 : 0);
    m_decimal->setCurrentIndex(p.format.decimal == ',' ? 1 : 0);
    m_encoding->setCurrentIndex(p.format.encoding == LogFormat::Encoding::Windows1252 ? 1 : 0);
    m_skip->setValue(p.format.skipLines);
    m_header->setChecked(p.format.header);

    m_rows->clear();
    m_rows->setColumnCount(int(p.columns.size()));
    m_rows->setRowCount(int(p.rows.size()));
    m_rows->setHorizontalHeaderLabels(p.columns);
    for (int r = 0; r < p.rows.size(); ++r)
        for (int c = 0; c < p.rows[r].size() && c < p.columns.size(); ++c)
            m_rows->setItem(r, c, new QTableWidgetItem(p.rows[r][c]));
    m_rows->resizeColumnsToContents();

    m_timeColumn->clear();
    m_timeColumn->addItem(tr("none (equal intervals)"));
    m_timeColumn->addItems(p.columns);
    // File column i becomes entry i + 1, behind the equal-intervals entry. A file with no detected
    // time column selects that first entry.
    m_timeColumn->setCurrentIndex(p.timeColumn ? *p.timeColumn + 1 : 0);
    const auto *at = std::find(std::begin(TimeFormats), std::end(TimeFormats), p.timeFormat);
    // A format not found in TimeFormats falls back to the first, YearMonthDay.
    m_timeFormat->setCurrentIndex(at != std::end(TimeFormats) ? int(at - std::begin(TimeFormats)) : 0);
    m_timeFormat->setEnabled(p.timeColumn.has_value());
    m_valueColumn->clear();
    m_valueColumn->addItems(p.columns);
    // Without a detected value column, the first column is taken.
    m_valueColumn->setCurrentIndex(p.valueColumn.value_or(0));
    m_filling = false;
    showConversion();
}

// Builds a LogChoice from the column and kind controls, or returns nullopt with the reason written
// to *why.
std::optional<LogChoice> DutyLogDialog::choiceMade(QString *why) const
{
    LogChoice c;
    c.valueColumn = m_valueColumn->currentIndex();
    if (m_timeColumn->currentIndex() > 0) {
        // The combo index minus one is the file column: the third entry, index 2, is column 1.
        c.timeColumn = m_timeColumn->currentIndex() - 1;
        c.timeFormat = TimeFormats[std::max(0, m_timeFormat->currentIndex())];
    }
    // Refuses the same column for both time and values.
    if (c.timeColumn == c.valueColumn) {
        *why = tr("The time column cannot be the value column.");
        return std::nullopt;
    }
    // An empty kind box, index -1, falls back to the first choice.
    const KindChoice &k = Kinds[std::max(0, m_kind->currentIndex())];
    c.conversion.kind = k.kind;
    m_power.applyTo(c.conversion);
    if (k.rated) {
        const QByteArray text = m_rated->text().toUtf8();
        // The decimal mark is taken from the text itself: '7,5' is read with a comma mark, while
        // '7.5' and '1,000.5' are read with a point.
        c.conversion.rated = ParseLogNumber(text, text.contains(',') && !text.contains('.') ? ',' : '.');
        // Refused when the rated value does not parse or when the conversion reports itself
        // incomplete.
        if (!c.conversion.complete() || !c.conversion.rated) {
            *why = tr("Enter the rated value above zero.");
            return std::nullopt;
        }
    }
    return c;
}

// Enables the rated field and names its unit for the chosen kind. It then shows either the
// conversion the current choice describes or the reason there is none. It calls choiceMade only
// for this text and reads nothing.
void DutyLogDialog::showConversion()
{
    const KindChoice &k = Kinds[std::max(0, m_kind->currentIndex())];
    m_rated->setEnabled(k.rated);
    // Power is the only rated kind left after Flow and Speed, so it takes the last text.
    m_ratedUnit->setText(!k.rated                        ? QString()
                         : k.kind == LogValueKind::Flow  ? tr("design flow, in the column's unit")
                         : k.kind == LogValueKind::Speed ? tr("Hz at full speed")
                                                         : tr("kW at full flow"));
    QString why;
    const std::optional<LogChoice> c = choiceMade(&why);
    m_conversion->setText(c ? c->conversion.description() : why);
}

// Reads the whole file in the background with the previewed format and the current choice.
void DutyLogDialog::startReading()
{
    QString why;
    const std::optional<LogChoice> choice = choiceMade(&why);
    // A refused choice shows its reason; with no preview and a valid choice, the message line is
    // hidden.
    if (!m_preview || !choice) {
        showMessage(why);
        return;
    }
    // Stops and joins any earlier worker first, so the previous worker has ended before a new one
    // starts.
    if (m_stop)
        m_stop->store(true);
    waitForReading();
    m_result.reset();
    m_apply->setEnabled(false);
    showMessage({});
    m_progress->setValue(0);
    m_progress->setVisible(true);
    // Each reading gets a new stop flag shared only with its own worker.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    // finishReading drops any result whose number is no longer m_generation.
    const int generation = ++m_generation;
    const QString path = m_path;
    const LogFormat format = m_preview->format;
    // QPointer becomes null once the dialog is destroyed, and each queued call checks it before
    // use.
    QPointer<DutyLogDialog> self(this);
    m_worker = QThread::create([self, stop, path, format, choice = *choice, generation] {
        QFile file(path);
        LogError error;
        std::optional<DutyLogResult> result;
        if (!file.open(QIODevice::ReadOnly))
            error = {0, file.errorString()};
        else
            result = ReadDutyLog(file, format, choice, &error, [&](qint64 done, qint64 total) {
                // Progress is posted to the dialog's thread. A total of 0 is skipped, which keeps
                // the division below from dividing by zero; done 250 of a total of 1000 sets the
                // bar to 250, a quarter.
                if (self && total > 0)
                    QMetaObject::invokeMethod(self.data(), [self, done, total] {
                        if (auto *dialog = self.data())
                            dialog->m_progress->setValue(int(done * 1000 / total));
                    });
                return !stop->load();
            });
        // A stopped reading posts nothing. Otherwise the result and error go by copy to
        // finishReading on the dialog's thread.
        if (!stop->load())
            QMetaObject::invokeMethod(self.data(), [self, result, error, generation] {
                if (self)
                    self->finishReading(result, error, generation);
            });
    });
    // The thread object deletes itself when it finishes, and m_worker, a QPointer, then becomes
    // null.
    connect(m_worker, &QThread::finished, m_worker, &QObject::deleteLater);
    m_worker->start();
}

// Blocks until the worker thread ends, then delivers this dialog's pending queued calls at once. A
// result or progress step posted just before the end is therefore handled before this returns.
void DutyLogDialog::waitForReading()
{
    if (m_worker)
        m_worker->wait();
    // The reading hands its result over as a queued call.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// Runs on the dialog's thread. A result from an older reading, or one arriving after the
// destructor set m_generation to -1, is dropped. Otherwise the progress bar hides, the result is
// stored and shown, and readingFinished is emitted, also when the reading failed.
void DutyLogDialog::finishReading(const std::optional<DutyLogResult> &result, const LogError &error, int generation)
{
    if (generation != m_generation)
        return;
    m_progress->setVisible(false);
    m_result = result;
    // A failed reading shows the error; showResult then clears the table and charts.
    if (!result)
        showMessage(error.text());
    showResult();
    emit readingFinished();
}

// Fills the log column, the charts, the quality text and the hours choice from m_result, or clears
// them all when there is none.
void DutyLogDialog::showResult()
{
    const QLocale locale;
    for (int k = 0; k < 10; ++k)
        m_duty->item(k, 2)->setText(m_result ? QString::number(m_result->percent[size_t(k)]) : QString());
    m_apply->setEnabled(m_result.has_value());
    if (!m_result) {
        // Empty models rather than null, which setModel would replace with an empty model anyway.
        m_histogram->setModel(std::make_shared<ChartModel>());
        m_trend->setModel(std::make_shared<ChartModel>());
        m_quality->clear();
        m_hours->setEnabled(false);
        m_hours->setText(tr("Take over the annual hours"));
        return;
    }
    const DutyLogResult &r = *m_result;
    m_histogram->setModel(std::make_shared<ChartModel>(
        BarsModel(r, tr("Running time by flow"), tr("Percentage Flow (%)"), tr("Percentage Time (%)"))));
    m_trend->setModel(std::make_shared<ChartModel>(
        TrendModel(r, tr("Flow over time"), r.timed ? tr("Hours from the first reading") : tr("Reading"),
                   tr("Percentage Flow (%)"))));

    // Without times, the counts are numbers of readings rather than hours and show no decimals.
    const QString unit = r.timed ? tr("h") : tr("readings");
    QStringList lines;
    lines << tr("Period: %1").arg(DutyLogPeriodText(r, locale));
    if (r.timed)
        lines << tr("Data for %1 % of the period; %2 gaps (%3 h); a reading every %4 min (median)")
                     .arg(locale.toString(r.coverage() * 100, 'f', 1), locale.toString(r.gaps),
                          locale.toString(r.gapHours, 'f', 1),
                          locale.toString(double(r.medianIntervalMs) / 60000, 'g', 4));
    lines << tr("Running: %1 %2; off: %3 %2 (not in the duty cycle)")
                 .arg(locale.toString(r.runningHours, 'f', r.timed ? 1 : 0), unit,
                      locale.toString(r.offHours, 'f', r.timed ? 1 : 0));
    lines << tr("Readings used: %1; left out: %2").arg(locale.toString(r.used), locale.toString(r.leftOut()));
    for (const QString &w : DutyLogWarnings(r, locale))
        lines << QStringLiteral("⚠ ") + w;
    m_quality->setText(lines.join(u'\n'));

    m_hours->setEnabled(r.impliedAnnualHours.has_value());
    // Unchecked after every reading, so hours are only taken over by a fresh choice.
    m_hours->setChecked(false);
    if (r.impliedAnnualHours)
        m_hours->setText(
            tr("Take over the %1 annual hours the log implies: %2 hours a day, 7 days a week, 52 weeks "
               "a year")
                .arg(locale.toString(*r.impliedAnnualHours, 'f', 0), locale.toString(hoursPerDay(), 'f', 1)));
    else
        m_hours->setText(tr("Take over the annual hours (a log without times implies none)"));
}

void DutyLogDialog::showMessage(const QString &text)
{
    // Hidden while empty: on a laptop's screen the window has no line to spare.
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

QString DutyLogDialog::fileName() const
{
    return QFileInfo(m_path).fileName();
}

// A checked box counts only while it is enabled, which showResult allows only when the log implies
// annual hours.
bool DutyLogDialog::takeHours() const
{
    return m_hours->isEnabled() && m_hours->isChecked();
}

// Spreads the implied annual hours over 7 × 52 = 364 days and rounds to one decimal. For example,
// 3000 h gives 8.2417…, times 10 is 82.4, rounded to 82, so 8.2. No result, or no implied hours,
// gives 0.
double DutyLogDialog::hoursPerDay() const
{
    if (!m_result || !m_result->impliedAnnualHours)
        return 0;
    return std::round(*m_result->impliedAnnualHours / (7 * 52) * 10) / 10;
}
