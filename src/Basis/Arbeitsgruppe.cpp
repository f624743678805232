/*
 * Runs jobs from one queue on threads that start with the first job and sleep on neu until work or
 * the end arrives.
 */
#include "Basis/Arbeitsgruppe.h"
#include <algorithm>

int Arbeitsgruppe::Vorgabe()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n > 1 ? int(std::min(n - 1, 6u)) : 0;
}

void Arbeitsgruppe::auftrag(std::function<void()> job)
{
    if (anzahl <= 0) {
        job();
        return;
    }
    {
        std::lock_guard<std::mutex> l(sperre);
        auftraege.push_back(std::move(job));
        if (arbeiter.empty()) {
            schluss = false;
            for (int i = 0; i < anzahl; ++i)
                arbeiter.emplace_back([this] { arbeite(); });
        }
    }
    neu.notify_one();
}

void Arbeitsgruppe::beende()
{
    std::vector<std::thread> fertig;
    {
        std::lock_guard<std::mutex> l(sperre);
        schluss = true;
        // Swapped out under the lock but joined without it, since the workers need sperre to take
        // the remaining jobs. The empty vector makes a later auftrag start new threads.
        fertig.swap(arbeiter);
    }
    neu.notify_all();
    for (std::thread& t : fertig)
        t.join();
}

void Arbeitsgruppe::arbeite()
{
    for (;;) {
        std::function<void()> f;
        {
            std::unique_lock<std::mutex> l(sperre);
            neu.wait(l, [this] { return schluss || !auftraege.empty(); });
            // schluss alone does not end a thread; the queue must be empty too.
            if (auftraege.empty())
                return;
            f = std::move(auftraege.front());
            auftraege.pop_front();
        }
        f();
    }
}
