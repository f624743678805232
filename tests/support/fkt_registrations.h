#pragma once
// Saves the registration table of the controller function classes (FKT_Klassen,
// src/Vantrel/ReglerModell.h) and restores it exactly when it goes out of scope, so
// that a test may register stand-in classes or remove real ones without changing
// what later tests in the same process find.
#include "Vantrel/ReglerModell.h"
#include <map>
#include <utility>

namespace hvtest {

class RegistrationSnapshot
{
public:
    RegistrationSnapshot();
    ~RegistrationSnapshot();
    RegistrationSnapshot(const RegistrationSnapshot&) = delete;
    RegistrationSnapshot& operator=(const RegistrationSnapshot&) = delete;

    // Removes every program class (any key this snapshot covers).
    static void remove_programs();
    // Removes the classes of the function numbers von to bis.
    static void remove_functions(int von, int bis);

private:
    std::map<std::pair<int, int>, FKT_Erzeuger> saved_;
    FKT_OUT_Erzeuger output_ = nullptr;
};

}  // namespace hvtest
