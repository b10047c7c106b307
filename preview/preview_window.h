#pragma once
// The preview window: a generated report page by page, with navigation, a
// go-to-page box, a zoom list, printing and a status line. The report run
// creates one per preview, calls Execute and releases it afterwards.

#include <QDialog>

#include <functional>

class QComboBox;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QMenu;
class QAction;
class QToolButton;

namespace korva {

class TNumEdit;

namespace report {
class Report;
class ReportViewer;
struct LineRows;
} // namespace report

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Makes `report` the viewer's report and shows the window modally,
    // maximised; returns when the window closes. The report must outlive it.
    int Execute(report::Report& report);
    // The viewer's report without showing the window (Execute does this first).
    void setReport(report::Report& report);

    // A button of the caller's after Imprime ("Exportar planilha"); what
    // `action` throws goes to the exception handler.
    QToolButton* addToolbarButton(const QString& name, const QString& caption, const QString& hint,
                                  const std::function<void()>& action);

    // What a double click (or Enter) on a total line of the page opens, with
    // the height on the page it was clicked at; what it throws goes to the
    // exception handler. Without one it does nothing.
    using LineOpener = std::function<void(const report::LineRows& line, double yMm)>;
    void setLineOpener(LineOpener opener) { lineOpener_ = std::move(opener); }

    // The report has been generated into the viewer during this showing.
    bool Executed = false;

    QFrame* ToolBar1;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QFrame* ToolButton7;
    QFrame* Panel2;
    QLabel* Label2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    TNumEdit* NumEdit1;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QFrame* Panel3;
    QLabel* Label3;
    QComboBox* AdrockComboBox1;
    report::ReportViewer* ppViewer1;
    QFrame* Panel1;
    QLabel* L_Status;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* Sair1;

    // The zoom list's entries, in order.
    static const QStringList& zoomEntries();

    void FormShow();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // The keys of the go-to-page box; true when the key was one of its table.
    bool NumEdit1KeyDown(QKeyEvent* event);
    void AdrockComboBox1Change();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void B_ImprimeClick();
    void B_SairClick();
    void Imprime1Click();
    void Irparapgina1Click();
    void Zoom1Click();
    void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildPopupMenu();
    QFrame* titledBox(const QString& name, const QString& labelName, const QString& title, QLabel*& label);
    QToolButton* pageButton(QWidget* parent, const QString& name, const QString& hint, int glyph);
    void scrollBy(int vertical, int horizontal);

    QHBoxLayout* toolbarRow_ = nullptr;
    LineOpener lineOpener_;
};

// The preview window of the running preview (set by the report run).
extern TF_Preview* F_Preview;

} // namespace korva
