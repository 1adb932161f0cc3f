"""Renders a Mesh with Blender, under the one camera, sun and sky of the whole game."""
import tempfile
from functools import cache
from itertools import chain
from math import radians

import bpy
import numpy as np
from mathutils import Vector

from .develop import develop
from .shadow import with_shadow
from .view import PIXELS_PER_UNIT, TOWARDS_SUN

_PASSES = {"colour": "Image", "albedo": "DiffCol", "normal": "Normal"}
_CAMERA_DISTANCE = 60


def _node(tree, kind, **inputs):
    node = tree.nodes.new("ShaderNode" + kind)
    for name, value in inputs.items():
        socket = node.inputs[int(name[1:]) if name[0] == "_" else name]
        if isinstance(value, bpy.types.NodeSocket):
            tree.links.new(value, socket)
        else:
            socket.default_value = value
    return node


def _material(kind):
    material = bpy.data.materials.new(kind)
    material.use_nodes = True
    tree = material.node_tree
    tree.nodes.clear()
    paint = _node(tree, "VertexColor").outputs[0]
    if kind == "matte":
        # A faint mottle, so that no wall is one flat colour.
        noise = _node(tree, "TexNoise", Vector=_node(tree, "NewGeometry").outputs["Position"],
                      Scale=11, Detail=1).outputs[0]
        mottle = _node(tree, "MapRange", Value=noise, _3=0.74, _4=1.2).outputs[0]
        scaled = _node(tree, "VectorMath", _0=paint, _3=mottle)
        scaled.operation = "SCALE"
        paint = scaled.outputs[0]
    shader = _node(tree, "BsdfDiffuse", Color=paint).outputs[0]
    if kind == "shiny":
        gloss = _node(tree, "BsdfGlossy", Color=paint, Roughness=0.42).outputs[0]
        shader = _node(tree, "MixShader", _0=0.4, _1=shader, _2=gloss).outputs[0]
    if kind == "glowing":
        glow = _node(tree, "Emission", Color=paint, Strength=1.3).outputs[0]
        shader = _node(tree, "MixShader", _0=0.7, _1=shader, _2=glow).outputs[0]
    material.cycles.sample_as_light = False
    _node(tree, "OutputMaterial", Surface=shader)
    return material


def _link(data):
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def _light(scene):
    sun = _link(bpy.data.lights.new("sun", "SUN"))
    sun.data.energy, sun.data.color, sun.data.angle = 3.3, (1, 0.91, 0.76), radians(5)
    sun.rotation_euler = Vector(TOWARDS_SUN).to_track_quat("Z", "Y").to_euler()
    scene.world = bpy.data.worlds.new("sky")
    scene.world.use_nodes = True
    scene.world.node_tree.nodes["Background"].inputs[0].default_value = (0.62, 0.64, 0.74, 1)
    scene.world.cycles.sampling_method = "NONE"


def _ground():
    """Unseen itself, it throws warm light back up and hides what is sunk below z = 0."""
    plane = bpy.data.meshes.new("ground")
    plane.from_pydata([(x * 99, y * 99, -0.001) for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1))],
                      [], [(0, 1, 2, 3)])
    plane.materials.append(bpy.data.materials.new("ground"))
    plane.materials[0].diffuse_color = (0.40, 0.34, 0.20, 1)
    ground = _link(plane)
    ground.is_holdout = True
    return ground


@cache
def _stage():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = True
    cycles = scene.cycles
    cycles.use_denoising = cycles.use_adaptive_sampling = False
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.filter_width, cycles.sample_clamp_indirect = 1.1, 2
    scene.camera = _link(bpy.data.cameras.new("camera"))
    scene.camera.data.type, scene.camera.data.sensor_fit = "ORTHO", "HORIZONTAL"
    scene.camera.data.clip_end = 2 * _CAMERA_DISTANCE
    scene.camera.rotation_euler = radians(60), 0, radians(45)
    _light(scene)

    layer = scene.view_layers[0]
    layer.use_pass_diffuse_color = layer.use_pass_normal = True
    scene.use_nodes = True
    folder = tempfile.TemporaryDirectory()
    files = scene.node_tree.nodes.new("CompositorNodeOutputFile")
    files.base_path = folder.name
    files.format.file_format, files.format.exr_codec = "OPEN_EXR", "NONE"
    files.format.color_mode = "RGBA"
    for name, output in _PASSES.items():
        scene.node_tree.links.new(scene.node_tree.nodes["Render Layers"].outputs[output],
                                  files.file_slots.new(name))
    return scene, _ground(), [_material(kind) for kind in ("matte", "shiny", "glowing")], folder


def _upload(mesh, materials):
    data = bpy.data.meshes.new("model")
    points, looks = mesh.points(), np.array(mesh.looks, np.float32)
    sizes = np.fromiter(map(len, mesh.faces), np.int32)
    data.vertices.add(len(points))
    data.vertices.foreach_set("co", points.astype(np.float32).ravel())
    data.loops.add(int(sizes.sum()))
    data.loops.foreach_set("vertex_index", np.fromiter(chain(*mesh.faces), np.int32))
    data.polygons.add(len(sizes))
    data.polygons.foreach_set("loop_start", (np.cumsum(sizes) - sizes).astype(np.int32))
    data.polygons.foreach_set("loop_total", sizes)
    data.polygons.foreach_set("material_index", looks[:, 3].astype(np.int32))
    data.polygons.foreach_set("use_smooth", looks[:, 4].astype(bool))
    paint = np.ones((len(sizes), 4), np.float32)
    paint[:, :3] = ((looks[:, :3] + 0.055) / 1.055) ** 2.4 * 0.86  # no paint gives all light back
    layer = data.color_attributes.new("paint", "FLOAT_COLOR", "CORNER")
    layer.data.foreach_set("color", np.repeat(paint, sizes, axis=0).ravel())
    data.color_attributes.render_color_index = 0
    for material in materials:
        data.materials.append(material)
    data.update(calc_edges=True)
    return _link(data)


def _read(path, frame):
    image = bpy.data.images.load(path)
    pixels = np.empty(frame.width * frame.height * 4, np.float32)
    image.pixels.foreach_get(pixels)
    bpy.data.images.remove(image)
    return pixels.reshape(frame.height, frame.width, 4)[::-1]


def render(mesh, frame, shadow=True, ground=True, samples=12, bounces=1, hidden_by=None):
    """The RGBA picture of `mesh` in `frame` (a view.Frame).

    Without `ground` nothing is cut off below z = 0, as a flyer needs. The Mesh `hidden_by` shades
    the model and covers it, but leaves a hole in the picture itself.
    """
    scene, floor, materials, folder = _stage()
    floor.hide_render = not ground
    scene.cycles.samples, scene.cycles.max_bounces = samples, bounces
    scene.render.resolution_x, scene.render.resolution_y = frame.width, frame.height
    camera = scene.camera
    camera.data.ortho_scale = frame.width / PIXELS_PER_UNIT
    camera.location = camera.rotation_euler.to_matrix() @ Vector((
        (frame.width / 2 - frame.origin_x) / PIXELS_PER_UNIT,
        (frame.origin_y - frame.height / 2) / PIXELS_PER_UNIT, _CAMERA_DISTANCE))
    models = [_upload(mesh, materials)]
    if hidden_by:
        models.append(_upload(hidden_by, materials))
        models[1].is_holdout = True
    bpy.ops.render.render()
    for model in models:
        bpy.data.meshes.remove(model.data)
    picture = develop(*(_read(f"{folder.name}/{name}0001.exr", frame) for name in _PASSES))
    return with_shadow(picture, mesh, frame) if shadow else picture
