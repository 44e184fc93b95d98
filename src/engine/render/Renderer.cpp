/*
 * Registers the fields that renderers share; a derived class such as LineRenderer takes them over
 * by calling Inherit in its own Describe.
 */
#include "engine/render/Renderer.h"

namespace Quondel {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Inherit<Component>();
    fields.Add("Color", &Renderer::Color);
    fields.Add("Grey", &Renderer::Grey);
    fields.Add("FillPhase", &Renderer::FillPhase);
    fields.Add("FillColor", &Renderer::FillColor);
    fields.Add("Additive", &Renderer::Additive);
    fields.Add("SortingLayer", &Renderer::SortingLayer);
    fields.Add("SortingOrder", &Renderer::SortingOrder);
}

}  // namespace Quondel
