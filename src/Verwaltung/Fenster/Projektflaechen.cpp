/*
 * Makes the tree views of a project, or none when there is no parent window.
 */
#include "Verwaltung/Fenster/Projektflaechen.h"
#include "Verwaltung/Fenster/Baumansichten.h"

std::unique_ptr<Baumanzeige> Projektflaechen::mache_Baumanzeige(TreeVerwaltung& baeume) const
{
    if (!Baum_Eltern)
        return nullptr;
    return std::make_unique<Baumansichten>(baeume, Baum_Eltern);
}
