#include "tools/runner/TableWriter.h"

#include "platform/Interruptions.h"
#include "platform/StandardOutput.h"
#include "simulation/Accelerate.h"
#include "simulation/NumberText.h"
#include "simulation/RunTable.h"
#include "tools/runner/Messages.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace tessivarne {

namespace {

// Writes the table: the header, the row of each completed tick on the
// stride and of the last one, and the end line of a run that ends.
class TableHost final : public ControlHost {
public:
    // ticks: the last tick to run, 0 for none.
    TableHost(FieldStore& store, long long ticks, long long every, bool displays)
        : m_store(store), m_ticks(ticks), m_every(every), m_displays(displays)
    { }

    void printHeader()
    {
        m_line.assign(runTableHeader);
        if (m_displays) {
            for (Field f : displayFields) {
                m_line.push_back('\t');
                m_line.append(fieldName(f));
            }
        }
        m_line.push_back('\n');
        writeLine();
    }

    // A failed write ends the run: nothing more of it could be shown; and
    // so does an interruption, after the tick before.
    bool processPendingEvents() override
    {
        if (outputFailed() || interruption() != 0)
            return false;
        if (m_ticks > 0 && m_completed + 1 == m_ticks)
            m_store.setText(Field::RunFlag, WriteInteger(1));  // Stop, handled in the last tick asked for
        return true;
    }

    void pause(int) override { }
    void setEnabled(Control, bool) override { }
    void setLocked(Field, bool) override { }

    void tickCompleted(const FieldStore& store) override
    {
        ++m_completed;
        if (m_completed % m_every == 0 || m_completed == m_ticks)
            printLine(store, runRowTexts(store));
    }

    // The last completed tick, if it was not on the stride, then the end
    // line: what the store shows, with what the ending tick wrote.
    void runEnding(const FieldStore& store, const EndingTick& ending) override
    {
        if (m_completed > 0 && m_completed % m_every != 0)
            printLine(store, runRowTexts(store));
        RunRowTexts end = runRowTexts(store);
        end.t = "end";
        end.a = ending.acceleration;
        end.sum = ending.sum;
        printLine(store, end, &ending);
    }

private:
    // The row, and with the displays those the store shows, but on the end
    // line the acceleration display of the ending tick. The store formats
    // the displays only here, as they are read.
    void printLine(const FieldStore& store, const RunRowTexts& row, const EndingTick* ending = nullptr)
    {
        m_line.clear();
        appendRunRow(m_line, row);
        if (m_displays) {
            for (Field f : displayFields) {
                m_line.push_back('\t');
                m_line.append(f == Field::AccelerationDisplay && ending ? ending->accelerationDisplay
                                                                        : std::string_view(store.text(f)));
            }
        }
        m_line.push_back('\n');
        writeLine();
    }

    void writeLine() { writeOutput(m_line.data(), m_line.size()); }

    FieldStore& m_store;
    const long long m_ticks;
    const long long m_every;
    const bool m_displays;
    long long m_completed = 0;
    std::string m_line;
};

}  // namespace

int writeRunTable(FieldStore& store, const RunOptions& options)
{
    catchInterruptions();
    TableHost host(store, options.ticks.value_or(0), options.every, options.displays);
    host.printHeader();
    if (options.ticks == 0) {
        const int status = finishWriting();
        endIfInterrupted();
        return status;
    }

    const RunResult result = Accelerate(store, host);
    const int status = finishWriting();
    endIfInterrupted();  // after the lines held are written
    if (status != 0 || result.outcome == RunOutcome::Quit)
        return status;  // Quit: a write failed

    // The end line looks alike for every end; say why a run ended other
    // than at the speed limit.
    const std::optional<EndFigures> end = endFigures(result.reason, store);
    if (end)
        std::fprintf(stderr, "tessivarne-run: %s\n", runEndMessage(result.reason, *end).c_str());
    return 0;
}

}  // namespace tessivarne
