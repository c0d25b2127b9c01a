#pragma once
// Reads one content file and checks each field as it is read. Any fault throws a ContentError
// whose message names the file and the field, which stops start-up.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a content file lives, as messages name it: the content folder that was given, then `name`.
std::string ContentPath(const std::string& name);

class ContentFile {
public:
    // `name` is relative to the content root, e.g. "clock.json".
    static ContentFile Open(const std::string& name);
    // `path` is how faults name the file; a file made in code passes for one of the shipped folder.
    ContentFile(std::string name, nlohmann::json root, std::string path = {})
        : name_(std::move(name)), path_(path.empty() ? "content/" + name_ : std::move(path)), root_(std::move(root)) {}

    // A number in [min, max]; `field` may be a dotted path ("walker.runSpeed").
    double Number(const std::string& field, double min, double max) const;
    // A size, duration or rate, as ContentNode::AsPositive reads it.
    double Positive(const std::string& field, double max = 1e4) const;
    int Integer(const std::string& field, int min, int max) const;
    bool Bool(const std::string& field) const;
    std::string Text(const std::string& field, bool allowEmpty = false) const;
    const nlohmann::json& Node(const std::string& field) const;
    const nlohmann::json& Root() const { return root_; }
    bool Has(const std::string& field) const;
    [[noreturn]] void Fail(const std::string& field, const std::string& why) const;
    const std::string& name() const { return name_; }

private:
    const nlohmann::json* Find(const std::string& field) const;
    std::string name_;
    std::string path_;
    nlohmann::json root_;
};
