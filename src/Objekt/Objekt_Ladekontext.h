#pragma once
// What objects being read may need beyond their element: while a template's
// pages are read, the template whose picture files the picture objects look
// up by name.
class Vorlagendaten;

class Objekt_Ladekontext
{
public:
    Vorlagendaten* vorlage = nullptr;
};
