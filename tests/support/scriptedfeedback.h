#pragma once

#include "geotag/geotagfeedback.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

#include <functional>

// A run's feedback with canned answers, recording what it was asked, shown and told.
class ScriptedFeedback : public GeotagFeedback {
public:
    // Given in turn; once they are used up, every question gets `otherwise`.
    QList<Answer> answers;
    Answer otherwise = Answer::None;
    int stopAfter = -1;  // files begun before the run is asked to stop
    std::function<void(const QString &text)> onAsk;
    std::function<void(int k)> onProgress;

    QStringList asked;
    QList<RunQuestion> kindsAsked;
    QStringList progress;  // "name k/total"
    QList<GeotagFileResult> results;
    QStringList endings;  // why the run ended early
    bool busy = false;
    bool busyWhileAsking = false;

    Answer ask(RunQuestion question, const QString &text) override
    {
        asked << text;
        kindsAsked << question;
        busyWhileAsking = busyWhileAsking || busy;
        if (onAsk)
            onAsk(text);
        return answers.isEmpty() ? otherwise : answers.takeFirst();
    }
    void showProgress(const QString &fileName, int k, int total) override
    {
        progress << QStringLiteral("%1 %2/%3").arg(fileName).arg(k).arg(total);
        if (onProgress)
            onProgress(k);
    }
    void setBusyCursor(bool on) override { busy = on; }
    void fileDone(const GeotagFileResult &result) override { results << result; }
    bool stopRequested() override { return stopAfter >= 0 && progress.size() >= stopAfter; }
    void runEnded(const QString &reason) override { endings << reason; }

    // Each file's outcome: "name outcome latitude sidecar", empty parts left out.
    QStringList done() const
    {
        QStringList lines;
        for (const GeotagFileResult &result : results)
            lines << QStringList {QFileInfo(result.path).fileName(),
                                  QString::fromLatin1(outcomeName(result.outcome)),
                                  result.position.latitude, QFileInfo(result.target).fileName()}
                         .join(u' ')
                         .trimmed();
        return lines;
    }
};
