/*
 * Fixed reference values for drawings are kept as named lists that pair the name of a drawn part
 * with the text expected for it. Apart from one font description the texts are hexadecimal sums,
 * which tell that a part changed but not where. Nothing is computed here, so a deliberate change
 * to a drawing needs its values entered anew. As inline constants the lists can be included by
 * several sources and stay one object each.
 */
#pragma once
// The sums the drawing of tests/Anzeigeseite/zeichenproben.h gives, with the
// toolkit's display and without.
#include "Anzeigeseite/zeichenproben.h"

namespace zeichenprobe {

inline const Summen TOUCH_1006 = {
    {"HV-Vazarizi/1.png", "36b75295a2d3f560cad951786e3b335a00c8b5f9639cfc7d6db9e500dbd7c095"},
    {"LIRVO/1.raw", "0412c346eca98f60dc385de84ab2c30f66537e9cdadcb916f3b456def3b14870"},
    {"Vorschau", "3eab915889e13e7346802d6ce09e6c48589381f4411faea6faf1cf8d1a29bece"},
};
// The names match those of TOUCH_1006 but each sum differs, so neither list can stand in for the
// other.
inline const Summen TOUCH_1010 = {
    {"HV-Vazarizi/1.png", "09ce0141dbb2a03e29149020e7ae1ec517c4466f509006a38a04567816b9e147"},
    {"LIRVO/1.raw", "7edb0346b4c6b2d54fe7323ca0b4c619f78a896cf20bf29bd6e3ac3c0bd3da99"},
    {"Vorschau", "ddc583c56a760448ca035efb94939558e9638ad14e10ab606590825f8159b2e8"},
};
inline const Summen REGLER_1008 = {
    {"Hintergrund", "3bb5492803dc45f1daaddcc04f947a9fc1b6f5d1ab942dd5a38ad6e8ee43ff68"},
    {"Seitendaten", "f8793d586263f88c64c1fe00c3892c08cc986728eebaee60a7edd04eed707a3a"},
    {"Vorschau", "dd9de8ccfef367f8f252983f5e3ce9f6d6f8e0d5c6eb81580e15ea849c4f0b0c"},
};
inline const Summen REGLER_1009 = {
    {"Hintergrund", "7928a726832fa9e08d35b62f7bab882945be8d998b3a5f3b23ab76f3eb6e7f28"},
    {"Seitendaten", "f7bcb9423e8fda5117c268398427c397a982227eb0d12e5a7c15bc13b7f74a3e"},
    {"Vorschau", "0af792798275c1fb3c33dc0723043f05f0cc331af353c4a4fbf307001c3d76a2"},
};
inline const Summen SCHNITTSTELLE_1005 = {
    {"1.cgi", "3d339da5e6f813e74dd54c2ded545e106ee19a41386bf42e2aa2e6a4b26045c1"},
    {"1.html", "cfe2d1daa342ef665ea50f4683e762dda5e2685de64d1c4eb975519775c1f871"},
    {"1.png", "e9b0258cf0993297f1a88b14cfa9374993feb3c465a9176f79f84238fdd6c4b2"},
    {"Standardschrift", "e74abc31b9db0e42cbf0dcf5d47386a052cc4481955bc1157b60cde9428a21ed"},
};
// Only the Standardschrift sum agrees with SCHNITTSTELLE_1005; the other three differ.
inline const Summen SCHNITTSTELLE_1007 = {
    {"1.cgi", "302b0e16be02c3f185e4fc42a565f84edb6b90d4f90a8ce9d3184631d6c383fa"},
    {"1.html", "99edb474119938fbd72e551a35f7d5f356894d210b263d2b6be09fa612540aeb"},
    {"1.png", "4869e2da00a88d1456b3c5dff7b1aa6c43602478f071daf8f1036d11a05d3d86"},
    {"Standardschrift", "e74abc31b9db0e42cbf0dcf5d47386a052cc4481955bc1157b60cde9428a21ed"},
};
inline const Summen TEXTSEITE = {
    {"Seitenblock", "ed7e5ebf8b60d4db0ac0e2ed80bfc2147147c817f9b7d79a584f6dcf9efcec32"},
    {"Vorschau", "7a48c3a19622ca965a4762dc9cbffa9fea44753dbd5b8423acc161069d91ab0f"},
};
// A difference in Systemschrift can be read off directly, as its value is a font's name and size.
inline const Summen WEBTEXTE = {
    {"Flaeche", "d29d2ef5d436e5d15bd68ddc990fd5abc357fb20632d676a8534f27b0919bbda"},
    {"Systemschrift", "Sans 10"},
};

}  // namespace zeichenprobe
