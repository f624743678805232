// A composition that takes another one as one of its parts: the parts of the
// inner one stand at that place in both forms, each in the forms its Ablage
// names, and the inner one's class name is not written.
#include <gtest/gtest.h>
#include <wx/xml/xml.h>
#include <vector>
#include "Objekt/Zusammensetzung.h"
#include "objekt_testhilfen.h"

namespace {

struct Innen
{
    int32_t a = 1;
    int32_t b = 2;
    virtual ~Innen() = default;
};

struct Aussen : Innen
{
    int32_t c = 3;
};

const Zusammensetzung<Innen> innen_form("Innen", std::vector<Teil<Innen>>{
                                                     {"a", &Innen::a},
                                                     {"b", &Innen::b, Ablage::nur_Puffer},
                                                 });

const Zusammensetzung<Aussen> aussen_form("Aussen", {
                                                        Teil<Aussen>::Form(innen_form),
                                                        {"c", &Aussen::c, Ablage::nur_XML},
                                                    });

}  // namespace

TEST(ZusammensetzungForm, TheInnerPartsStandAtTheirPlaceInBothForms)
{
    Aussen o;
    o.a = 7, o.b = 8, o.c = 9;
    wxXmlNode e(wxXML_ELEMENT_NODE, "Objekt_0");
    aussen_form.save_xml(&e, o, true, wxString(), nullptr);
    EXPECT_EQ(objtest::attribute_pairs(&e),
              (std::vector<std::pair<std::string, std::string>>{{"a", "7"}, {"c", "9"}, {"Objekt_Typ", "Aussen"}}));
    Objektpuffer b;
    aussen_form.scatter_all(b, o);
    EXPECT_EQ(objtest::bytes(b), (std::vector<unsigned char>{7, 0, 0, 0, 8, 0, 0, 0}));

    Aussen x;
    aussen_form.load_xml(&e, x, wxString(), false, nullptr);
    EXPECT_EQ(x.a, 7);
    EXPECT_EQ(x.b, 2);
    EXPECT_EQ(x.c, 9);
    std::unique_ptr<Aussen> y(aussen_form.create_from_binary(b));
    EXPECT_EQ(y->a, 7);
    EXPECT_EQ(y->b, 8);
    EXPECT_EQ(y->c, 3);
}
