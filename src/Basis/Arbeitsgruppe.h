#pragma once
// Worker threads for work that needs no window (an export's pictures and page
// files, the parts of a large project file): the jobs are taken in the order given by up
// to `anzahl` threads, started with the first job; with none each job runs at
// once on the caller's thread. beende() (and the destructor) waits until every
// job given is done.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class Arbeitsgruppe
{
public:
    explicit Arbeitsgruppe(int anzahl) : anzahl(anzahl) {}
    ~Arbeitsgruppe() { beende(); }
    Arbeitsgruppe(const Arbeitsgruppe&) = delete;
    Arbeitsgruppe& operator=(const Arbeitsgruppe&) = delete;

    // The exports' workers: one thread fewer than the machine has, at most
    // six (the window thread draws meanwhile); none on a single core.
    static int Vorgabe();

    int get_Anzahl() const { return anzahl; }
    void auftrag(std::function<void()> job);
    // Waits for every job and ends the threads; later jobs start them anew.
    void beende();

private:
    void arbeite();

    const int anzahl;
    std::mutex sperre;  // guards everything below
    std::condition_variable neu;
    std::deque<std::function<void()>> auftraege;
    std::vector<std::thread> arbeiter;
    bool schluss = false;  // the threads stop when the jobs are done
};
