#pragma once
// Runs the registered benchmarks of the benchmark library with its console
// report: a benchmark that ended with an error (SkipWithError) is reported
// there as that error, without a time, and counts as a failed run
// (bench/messlauf.h), which makes the benchmark's exit status non-zero.
#include <benchmark/benchmark.h>
#include "messlauf.h"

namespace hvbench {

// The library's own report (its format and colours as its flags ask),
// counting the benchmarks that ended with an error.
class Fehlerzaehler : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& c) override { return anzeige->ReportContext(c); }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.error_occurred)
                ++alle_Fehlschlaege();
        anzeige->ReportRuns(runs);
    }
    void Finalize() override { anzeige->Finalize(); }

private:
    benchmark::BenchmarkReporter* anzeige = benchmark::CreateDefaultDisplayReporter();  // the library's
};

inline void laufe_Benchmarks()
{
    Fehlerzaehler bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
}

}  // namespace hvbench
