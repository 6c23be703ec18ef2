/*
 * Carries a geotag run at a command line. Questions are settled by policy or at a prompt, each
 * finished file prints one record line on the output, and a one-line progress bar is redrawn on
 * the error stream. The bar appears only when not quiet and the error stream is a terminal. Every
 * other write to that stream first calls clearProgress, so a message never shares a line with the
 * bar.
 */
#include "cli/clifeedback.h"

#include "cli/interrupt.h"
#include "cli/prompt.h"
#include "cli/report.h"
#include "cli/terminal.h"

#include "util/messages.h"

#include <QFileInfo>

namespace {

constexpr int BarWidth = 20;
constexpr int DefaultColumns = 80;

QString progressText(const QString &fileName, int k, int total)
{
    // Fills in proportion to k: with 20 columns, k 3 of total 12 gives 5 '#' and 15 '-'. The
    // 64-bit product keeps large counts from overflowing, and a total of 0 shows a full bar.
    const int filled = total > 0 ? int(qint64(k) * BarWidth / total) : BarWidth;
    return QStringLiteral("[%1%2] %3/%4 %5")
        .arg(QString(filled, u'#'), QString(BarWidth - filled, u'-'))
        .arg(k)
        .arg(total)
        .arg(fileName);
}

}  // namespace

CliFeedback::CliFeedback(AnswerPolicy overwrite, AnswerPolicy writeProtected, bool quiet,
                         std::FILE *in, std::FILE *out, std::FILE *err)
    : m_overwrite(overwrite),
      m_writeProtected(writeProtected),
      m_quiet(quiet),
      m_in(in),
      m_out(out),
      m_err(err),
      m_showProgress(!quiet && isTerminal(err))
{
}

CliFeedback::~CliFeedback()
{
    clearProgress();
}

Answer CliFeedback::ask(RunQuestion question, const QString &text)
{
    // Only the overwrite question follows the overwrite policy; every other question falls under
    // the write-protected policy. A fixed policy answers for all files at once.
    switch (question == RunQuestion::OverwriteGps ? m_overwrite : m_writeProtected) {
    case AnswerPolicy::Yes:
        return Answer::YesToAll;
    case AnswerPolicy::No:
        return Answer::NoToAll;
    case AnswerPolicy::Ask:
        break;
    }
    clearProgress();
    return promptForAnswer(text, m_in, m_err);
}

Answer CliFeedback::askOverwrite(const QString &text, const PositionChange *change)
{
    return ask(RunQuestion::OverwriteGps,
               change ? text + u' ' + positionChangeText(*change) : text);
}

void CliFeedback::showProgress(const QString &fileName, int k, int total)
{
    if (!m_showProgress)
        return;
    const int columns = terminalColumns(m_err);
    // One column short of the width, so the cursor never wraps to a new line.
    const QString text =
        progressText(fileName, k, total).left((columns > 0 ? columns : DefaultColumns) - 1);
    // Carriage return and erase-line redraw the bar in place rather than adding a line for each
    // file.
    std::fputs("\r\033[K", m_err);
    std::fputs(forTerminal(text).constData(), m_err);
    std::fflush(m_err);
    m_progressShown = true;
}

void CliFeedback::photoDecided(int, const SurveyedPhoto &, const PhotoPlan &plan)
{
    m_photoTimes.add(plan.cameraTime);
}

void CliFeedback::fileDone(const GeotagFileResult &result)
{
    // Files that were never reached are left out, so reached() counts only those the run dealt
    // with.
    if (result.outcome != GeotagOutcome::NotReached)
        ++m_reached;
    if (result.outcome == GeotagOutcome::Failed)
        m_notWritten << QFileInfo(result.path).fileName();
    m_matched.add(result);
    if (!result.leftoverRemoved.isEmpty()) {
        printError(QStringLiteral("%1: %2").arg(
            result.path, message(NoteLeftoverRemoved).arg(result.leftoverRemoved)));
    }
    if (!result.problem.isEmpty()) {
        // Why, on the error stream: the output keeps one record a line.
        printError(QStringLiteral("%1: %2").arg(result.path, result.problem));
    }
    if (m_quiet)
        return;
    // The next file's progress follows at once; the line goes out on a clean terminal line.
    clearProgress();
    const QByteArray line = reportLine(result);
    std::fwrite(line.constData(), 1, size_t(line.size()), m_out);
    std::fflush(m_out);
}

bool CliFeedback::stopRequested()
{
    return interruptRequested();
}

void CliFeedback::runEnded(const QString &reason)
{
    // Lets the caller tell afterwards that not every photo was reached, then reports the reason.
    m_endedEarly = true;
    printError(reason);
}

void CliFeedback::printError(const QString &text)
{
    clearProgress();
    std::fputs(forTerminal(QStringLiteral("wayfix-cli: ") + text).constData(), m_err);
    std::fputc('\n', m_err);
    std::fflush(m_err);
}

void CliFeedback::clearProgress()
{
    if (!m_progressShown)
        return;
    std::fputs("\r\033[K", m_err);
    std::fflush(m_err);
    m_progressShown = false;
}

// An explicit option wins. Without one, input that is not a terminal gets No rather than a prompt
// that nobody could answer.
AnswerPolicy effectivePolicy(const std::optional<AnswerPolicy> &option, bool inputIsTerminal)
{
    if (option)
        return *option;
    return inputIsTerminal ? AnswerPolicy::Ask : AnswerPolicy::No;
}
