/*
 * Checks and converts single JSON values, keeping the path to each so that a fault names the exact
 * spot. Child, List and Items step down into the tree and lengthen the path, the As methods
 * convert the node itself, and the readers that take a field name go through At first. A node owns
 * no JSON: it points to the ContentFile and into its tree, so the file must outlive it. Faults end
 * in ContentFile::Fail, which throws, so code after a failed check doesn't run.
 */
#include "game/content/ContentNode.h"

#include "game/content/ContentFile.h"

#include <cmath>
#include <sstream>

namespace {
// A stream drops trailing zeros, so a limit reads as 0.5 where std::to_string would give 0.500000.
std::string Show(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

ContentNode::ContentNode(const ContentFile& file, const std::string& field)
    : file_(&file), node_(&file.Node(field)), path_(field) {}

void ContentNode::Fail(const std::string& field, const std::string& why) const {
    // An empty field blames this node itself; otherwise the field's name is joined to the node's
    // path.
    file_->Fail(field.empty() ? path_ : PathOf(field), why);
}

// A node that isn't an object answers false here, while Field treats the same case as a fault.
bool ContentNode::Has(const std::string& field) const { return node_->is_object() && node_->contains(field); }

const nlohmann::json& ContentNode::Field(const std::string& field) const {
    if (!node_->is_object()) Fail("", "must be an object");
    auto it = node_->find(field);
    if (it == node_->end()) Fail(field, "is missing");
    return *it;
}

ContentNode ContentNode::Child(const std::string& field) const {
    const auto& n = Field(field);
    if (!n.is_object()) Fail(field, "must be an object");
    return ContentNode(*file_, n, PathOf(field));
}

ContentNode ContentNode::List(const std::string& field) const {
    const auto& n = Field(field);
    if (!n.is_array()) Fail(field, "must be a list");
    return ContentNode(*file_, n, PathOf(field));
}

std::vector<ContentNode> ContentNode::Items(std::size_t minCount, std::size_t maxCount) const {
    if (!node_->is_array()) Fail("", "must be a list");
    if (node_->size() < minCount) Fail("", "must hold at least " + std::to_string(minCount) + " entries (got " + std::to_string(node_->size()) + ")");
    if (node_->size() > maxCount) Fail("", "must hold at most " + std::to_string(maxCount) + " entries (got " + std::to_string(node_->size()) + ")");
    std::vector<ContentNode> out;
    // Entries are named by index from 0, so the third entry of "waves" is reported as "waves[2]".
    for (std::size_t i = 0; i < node_->size(); ++i) out.push_back(ContentNode(*file_, (*node_)[i], path_ + "[" + std::to_string(i) + "]"));
    return out;
}

double ContentNode::Number(const std::string& field, double min, double max) const { return At(field).AsNumber(min, max); }
double ContentNode::Positive(const std::string& field, double max) const { return At(field).AsPositive(max); }
int ContentNode::Integer(const std::string& field, int min, int max) const { return At(field).AsInteger(min, max); }
std::string ContentNode::Text(const std::string& field, bool allowEmpty) const { return At(field).AsText(allowEmpty); }
bool ContentNode::Bool(const std::string& field) const { return At(field).AsBool(); }

double ContentNode::AsNumber(double min, double max) const {
    if (!node_->is_number()) Fail("", "must be a number");
    const double v = node_->get<double>();
    // Both limits are allowed values. The finite test comes first because NaN would slip through
    // both comparisons.
    if (!std::isfinite(v) || v < min || v > max) Fail("", "must be between " + Show(min) + " and " + Show(max) + " (got " + Show(v) + ")");
    return v;
}

double ContentNode::AsPositive(double max) const { return AsNumber(kMinPositive, max); }

int ContentNode::AsInteger(int min, int max) const {
    // The parser stores 3.0 as a floating-point number, so it is refused here although its value
    // is whole.
    if (!node_->is_number_integer()) Fail("", "must be a whole number");
    const std::string range = "must be between " + std::to_string(min) + " and " + std::to_string(max);
    // Read as signed, a number past the signed range would come back negative.
    if (node_->is_number_unsigned() && (max < 0 || node_->get<unsigned long long>() > static_cast<unsigned long long>(max)))
        Fail("", range + " (got " + std::to_string(node_->get<unsigned long long>()) + ")");
    const auto v = node_->get<long long>();
    if (v < min || v > max) Fail("", range + " (got " + std::to_string(v) + ")");
    // The limits are ints and v lies between them, so the cast loses nothing.
    return static_cast<int>(v);
}

bool ContentNode::AsBool() const {
    if (!node_->is_boolean()) Fail("", "must be true or false");
    return node_->get<bool>();
}

std::string ContentNode::AsText(bool allowEmpty) const {
    if (!node_->is_string()) Fail("", "must be a text");
    auto s = node_->get<std::string>();
    if (s.empty() && !allowEmpty) Fail("", "must not be empty");
    return s;
}

std::vector<float> ContentNode::Numbers(std::size_t minCount, std::size_t maxCount) const {
    // The wording "3 or 4" fits only counts that are equal or one apart.
    const std::string count = minCount == maxCount ? std::to_string(minCount) : std::to_string(minCount) + " or " + std::to_string(maxCount);
    bool ok = node_->is_array() && node_->size() >= minCount && node_->size() <= maxCount;
    std::vector<float> out;
    if (ok)
        for (const auto& v : *node_) {
            // The comparison is negated so that NaN, for which it is false, is refused as well.
            if (!v.is_number() || !(std::fabs(v.get<double>()) <= kMaxCoordinate)) ok = false;
            else out.push_back(v.get<float>());
        }
    // Wrong type, wrong count and a bad entry share this message; a partly filled list isn't
    // returned, since Fail throws.
    if (!ok) Fail("", "must be a list of " + count + " numbers from " + Show(-kMaxCoordinate) + " to " + Show(kMaxCoordinate));
    return out;
}

glm::vec2 ContentNode::Vec2(const std::string& field) const {
    // Asking for exactly two numbers is what makes the indexing below valid.
    const auto v = At(field).Numbers(2, 2);
    return {v[0], v[1]};
}

glm::vec3 ContentNode::Vec3(const std::string& field) const { return At(field).AsVec3(); }

glm::vec3 ContentNode::AsVec3() const {
    const auto v = Numbers(3, 3);
    return {v[0], v[1], v[2]};
}

hf::Color ContentNode::Color(const std::string& field) const {
    // Three numbers or four are accepted; without the fourth, alpha becomes 1, so [1, 0.5, 0] is
    // an opaque colour.
    const auto v = At(field).Numbers(3, 4);
    for (float c : v)
        if (c < 0.f || c > 1.f) Fail(field, "must hold numbers from 0 to 1");
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.f};
}
