#include "cli/clifeedback.h"

#include "cli/prompt.h"
#include "cli/report.h"
#include "cli/interrupt.h"
#include "cli/terminal.h"

namespace {

constexpr int BarWidth = 20;
constexpr int DefaultColumns = 80;

QString ProgressText(const QString &fileName, int k, int total)
{
    const int filled = total > 0 ? int(qint64(k) * BarWidth / total) : BarWidth;
    return QStringLiteral("[%1%2] %3/%4 %5")
        .arg(QString(filled, u'#'), QString(BarWidth - filled, u'-'))
        .arg(k)
        .arg(total)
        .arg(fileName);
}

}  // namespace

CliRunView::CliRunView(AnswerPolicy overwrite, AnswerPolicy writeProtected, bool quiet,
                       std::FILE *in, std::FILE *out, std::FILE *err)
    : m_overwrite(overwrite),
      m_writeProtected(writeProtected),
      m_quiet(quiet),
      m_in(in),
      m_out(out),
      m_err(err),
      m_showProgress(!quiet && IsTerminal(err))
{
}

CliRunView::~CliRunView()
{
    ClearProgress();
}

TModalResult CliRunView::Ask(TRunQuestion question, const QString &text)
{
    switch (question == TRunQuestion::OverwriteGps ? m_overwrite : m_writeProtected) {
    case AnswerPolicy::Yes:
        return TModalResult::YesToAll;
    case AnswerPolicy::No:
        return TModalResult::NoToAll;
    case AnswerPolicy::Ask:
        break;
    }
    ClearProgress();
    return PromptForAnswer(text, m_in, m_err);
}

void CliRunView::ShowProgress(const QString &fileName, int k, int total)
{
    if (!m_showProgress)
        return;
    const int columns = TerminalColumns(m_err);
    // One column short of the width, so the cursor never wraps to a new line.
    const QString text =
        ProgressText(fileName, k, total).left((columns > 0 ? columns : DefaultColumns) - 1);
    std::fputs("\r\033[K", m_err);
    std::fputs(ForTerminal(text).constData(), m_err);
    std::fflush(m_err);
    m_progressShown = true;
}

void CliRunView::FileDone(const TGeotagFileResult &result)
{
    if (m_quiet)
        return;
    // The next file's progress follows at once; the line goes out on a clean terminal line.
    ClearProgress();
    const QByteArray line = ReportLine(result);
    std::fwrite(line.constData(), 1, size_t(line.size()), m_out);
    std::fflush(m_out);
}

bool CliRunView::StopRequested()
{
    return InterruptRequested();
}

void CliRunView::ClearProgress()
{
    if (!m_progressShown)
        return;
    std::fputs("\r\033[K", m_err);
    std::fflush(m_err);
    m_progressShown = false;
}

AnswerPolicy EffectivePolicy(const std::optional<AnswerPolicy> &option, bool inputIsTerminal)
{
    if (option)
        return *option;
    return inputIsTerminal ? AnswerPolicy::Ask : AnswerPolicy::No;
}
