/*
 * Reads the tutorial's content nodes into a TutorialData, checking crops, places and ranges as it
 * goes. The steps come first because the chain's links refer to them by index.
 */
#include "game/tutorial/TutorialData.h"

#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

namespace {
// Non parses as a crop but is refused as well. Nothing is returned after Fail, so Fail must not
// come back.
VegetablesType Crop(const ContentNode& node, const std::string& field) {
    const std::string text = node.Text(field);
    if (auto crop = ParseVegetablesType(text); crop && *crop != VegetablesType::Non) return *crop;
    node.Fail(field, "must name a crop, not \"" + text + "\"");
}

PointerPlace Place(const ContentNode& node) {
    PointerPlace p;
    const std::string at = node.Text("at");
    if (at == "bed") p.at = PointerPlace::At::Bed;
    else if (at == "vegetable") p.at = PointerPlace::At::Vegetable;
    else if (at == "shop") p.at = PointerPlace::At::Shop;
    else node.Fail("at", "must be bed, vegetable or shop, not \"" + at + "\"");
    // A shop has no crop to read; crop then keeps its default, which carries no meaning.
    if (p.at != PointerPlace::At::Shop) p.crop = Crop(node, "crop");
    return p;
}
}  // namespace

TutorialData TutorialData::FromContent(const ContentFile& f) {
    TutorialData d;
    const ContentNode farm(f, "farm");
    // steps[1] is read just below, so the list needs at least two entries.
    const auto steps = farm.List("steps").Items(2);
    for (const ContentNode& s : steps) d.steps.push_back({s.Text("panel"), Place(s.Child("pointer"))});
    if (d.steps[1].pointer.at != PointerPlace::At::Shop) steps[1].Fail("pointer.at", "must be shop: the second step leads to the shop");
    for (const ContentNode& l : farm.List("chain").Items()) {
        Link link;
        // A link may only name a step that exists: with two steps, 0 or 1.
        link.from = l.Integer("from", 0, static_cast<int>(d.steps.size()) - 1);
        link.center = l.Vec3("center");
        link.size = l.Vec3("size");
        link.next = Place(l.Child("next"));
        d.chain.push_back(link);
    }
    for (const ContentNode& b : farm.List("ripeBeds").Items(1)) {
        // Each entry is a bare name and not a node with a field, so Crop cannot read it and its
        // check is repeated here.
        const std::string text = b.AsText();
        auto crop = ParseVegetablesType(text);
        if (!crop || *crop == VegetablesType::Non) b.Fail("", "must name a crop, not \"" + text + "\"");
        d.ripeBeds.push_back(*crop);
    }
    const ContentNode shop(f, "shop");
    // Zero is allowed: Finger::MoveTo given 0 s lands within the call.
    d.shopMoveDuration = static_cast<float>(shop.Number("moveDuration", 0.0, 5.0));
    const ContentNode speed(f, "speedUp");
    d.speedMoveDuration = static_cast<float>(speed.Number("moveDuration", 0.0, 5.0));
    d.speedMessage = speed.Text("message");
    const ContentNode aim(f, "aim");
    d.aimMoveDuration = static_cast<float>(aim.Number("moveDuration", 0.0, 5.0));
    d.aimDelay = static_cast<float>(aim.Number("delay", 0.0, 60.0));
    d.aimInfo = aim.Text("info");
    return d;
}
