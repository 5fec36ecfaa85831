// Controls as the window designs give them: a name, a caption or a tag (the
// tooltip text), a place in the parent in pixels.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace velmo {

QListWidget* NewList(const QString& name, const QString& tag, QRect geometry, QWidget* parent);
QLineEdit* NewText(const QString& name, const QString& tag, QRect geometry, QWidget* parent);
QComboBox* NewCombo(const QString& name, QRect geometry, QWidget* parent);
// Buttons, labels and frames without a tag get the help-context mark, so
// that their captions are translated all the same.
QPushButton* NewButton(const QString& name, const QString& caption, const QString& tag,
                       QRect geometry, QWidget* parent);
QLabel* NewLabel(const QString& name, const QString& caption, const QString& tag, QRect geometry,
                 QWidget* parent);
QCheckBox* NewCheck(const QString& name, const QString& caption, const QString& tag, QRect geometry,
                    QWidget* parent);
QGroupBox* NewFrame(const QString& name, const QString& caption, QRect geometry, QWidget* parent);

}  // namespace velmo
